#include "passport/config_controller.h"

#include "passport/vt_config.h"
#include "passport/vt_game_sdk.h"
#include "passport/vt_log.h"
#include "passport/windows/vt_win_manager.h"
#include "passport/wire/http_client.h"
#include "passport/wire/http_until.h"
#include "platform_sdk/common/redaction.h"

namespace passport {
namespace {

struct ConfigResponse : BaseResponse {
    static void JsonFields(auto& self, auto field) {
        BaseResponse::JsonFields(self, field);
        field("config", self.config);
    }

    base::Json config;
};

void OnNetworkError(const std::string&) {
    TellHost(&IVTCallback::OnInitFail, ErrorCode::NET_ERROR, "网络异常");
}

void OnAnswer(const std::string& resultJson) {
    VTLog::Log("GetConfigSuccess resultJson = " + platform_sdk::Redacted(resultJson));
    ConfigResponse response;
    try {
        response = ReadResponse<ConfigResponse>(resultJson);
        if (response.IsSuccess()) {
            VTConfig::Instance() = VTConfig::Instance().MergedWith(response.config);
        }
    } catch (const base::JsonError& error) {
        // The game waits for an init result, whatever the server has sent.
        VTLog::LogError(error.what());
        OnNetworkError(resultJson);
        return;
    }
    if (response.IsSuccess()) {
        TellHost(&IVTCallback::OnInitSuccess);
    } else {
        TellHost(&IVTCallback::OnInitFail, response.code, response.msg);
    }
}

}  // namespace

void ConfigController::GetConfig() const {
    const std::string url =
        RequestUrl(BaseRequestUrl::URL_CONFIG, HttpUntil::Instance().GetConfigParamstring());
    // The title screen waits for this answer, and must say soon when none will come.
    constexpr auto Patience = std::chrono::seconds(8);
    VTWinManager::Instance().Start(HttpClient::GetUrl(url, OnAnswer, OnNetworkError, Patience));
}

}  // namespace passport

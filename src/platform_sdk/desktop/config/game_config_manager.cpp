#include "platform_sdk/desktop/config/game_config_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform_sdk/common/redaction.h"
#include "platform_sdk/desktop/config/channel_config_manager.h"
#include "platform_sdk/desktop/http/http_client.h"
#include "platform_sdk/desktop/http/http_request_params.h"
#include "platform_sdk/desktop/http/service_api.h"
#include "platform_sdk/desktop/ui/lopper.h"
#include "platform_sdk/zr_log.h"

namespace platform_sdk {
namespace {

void OnAnswer(const UserData& answer) {
    ZRLog::Info("GetGameConfig = " + Redacted(TextOf(answer)));
    auto response = ParseResponse<GameConfigResponse>(TextOf(answer));
    if (response.IsSuccess()) {
        GameConfigManager::Instance().gameConfig = std::move(response.data);
    } else {
        ZRLog::Info(fmt::format("GetGameConfig fail ,errorCode = {0},errorMsg = {1}", response.code,
                                response.msg.value_or("")));
    }
}

}  // namespace

void GameConfigModel::GetConfig(MsgCallBack callback, MsgCallBack netWorkErrorCallback) {
    HttpRequestParams params;
    params.AddParam("zrAppId", ChannelConfig().GetZrAppId());
    params.AddParam("channelId", ChannelConfig().GetChannelId());
    params.AddParam("productId", ChannelConfig().GetProductId());
    params.AddParam("planId", ChannelConfig().GetZrPlanId());
    params.AddParam("ts", TimeStamp::UnixSeconds());
    params.Sign();
    Lopper::Run(HttpClient::Post(ServiceApi::GetGameConfigUrl(), params.ToJson().Dump(),
                                 std::move(callback), std::move(netWorkErrorCallback)));
}

void GmaeConfigPresenter::GetGameConfig() const {
    GameConfigModel::GetConfig(
        OnAnswer, [](const UserData&) { ZRLog::Info("GetGameConfig fail ,network error"); });
}

std::vector<std::string> GameConfigManager::GetLoginType() const {
    return gameConfig ? gameConfig->loginType : std::vector<std::string>();
}

bool GameConfigManager::Offers(std::string_view loginType) const {
    return gameConfig && std::ranges::count(gameConfig->loginType, loginType) > 0;
}

}  // namespace platform_sdk

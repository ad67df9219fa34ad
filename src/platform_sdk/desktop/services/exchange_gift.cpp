/*
 * Redeems a gift code by a signed POST and reports the outcome to the game as a code and a
 * message. The presenter passes the local handlers to the model, which fills the parameters from
 * the channel configuration and the caller's record and runs the request on the Lopper. Service
 * answers and network errors end in the same callback, so the game tells them apart by the code.
 */
#include "platform_sdk/desktop/services/exchange_gift.h"

#include "platform_sdk/common/redaction.h"
#include "platform_sdk/desktop/config/channel_config_manager.h"
#include "platform_sdk/desktop/http/http_client.h"
#include "platform_sdk/desktop/http/http_request_params.h"
#include "platform_sdk/desktop/http/responses.h"
#include "platform_sdk/desktop/http/service_api.h"
#include "platform_sdk/desktop/ui/lopper.h"
#include "platform_sdk/desktop/windows_callback_wrapper.h"
#include "platform_sdk/zr_log.h"

namespace platform_sdk {
namespace {

// Reaches the game in the same argument as the service's own codes.
constexpr int UnknownNetworkError = 3002;

void OnAnswer(const UserData& answer) {
    ZRLog::Info("resultJson = " + Redacted(TextOf(answer)));
    const BaseResponse response = ParseResponse(TextOf(answer));
    // Success and refusal are not told apart here; the code goes on as it came, and a missing
    // message becomes an empty text.
    WindowsCallbackWrapper::Instance().OnExchangeGiftCodeFinish(response.code,
                                                                response.msg.value_or(""));
}

void OnNetworkError(const UserData&) {
    WindowsCallbackWrapper::Instance().OnExchangeGiftCodeFinish(UnknownNetworkError,
                                                                "发生未知网络错误");
}

}  // namespace

void ExchangeGiftModel::ExchangeGiftCode(const GiftCodeInfo& giftCodeInfo, MsgCallBack callback,
                                         MsgCallBack netWorkErrorCallback) {
    HttpRequestParams params;
    params.AddParam("appId", ChannelConfig().GetZrAppId());
    params.AddParam("channelId", ChannelConfig().GetChannelId());
    params.AddParam("giftCode", giftCodeInfo.Cdkey);
    params.AddParam("roleId", giftCodeInfo.RoleId);
    params.AddParam("zoneId", giftCodeInfo.ZoneId);
    params.AddParam("serverId", giftCodeInfo.ServerId);
    params.AddParam("version", "v2");
    params.AddParam("dispatchUrl", giftCodeInfo.DispatchUrl);
    params.AddParam("customInfo", giftCodeInfo.CustomInfo);
    // Signing follows the last parameter and precedes the JSON body, so a new parameter belongs
    // above this line.
    params.Sign();
    Lopper::Run(HttpClient::Post(ServiceApi::GetExchangeGiftUrl(), params.ToJson().Dump(),
                                 std::move(callback), std::move(netWorkErrorCallback)));
}

void ExChangeGiftPresenter::ExchangeGiftCode(const GiftCodeInfo& giftCodeInfo) {
    ExchangeGiftModel::ExchangeGiftCode(giftCodeInfo, OnAnswer, OnNetworkError);
}

}  // namespace platform_sdk

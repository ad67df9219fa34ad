#include "platform_sdk/desktop/channels/passport_adapter.h"

#include <fmt/format.h>

#include "base/text.h"
#include "passport/vt_config.h"
#include "passport/vt_game_sdk.h"
#include "passport/windows/vt_win_manager.h"
#include "platform_sdk/desktop/channels/vt_callback_impl.h"
#include "platform_sdk/desktop/config/built_in_config.h"
#include "platform_sdk/desktop/config/channel_config_manager.h"
#include "platform_sdk/desktop/config/game_config_manager.h"
#include "platform_sdk/desktop/http/http_client.h"
#include "platform_sdk/desktop/http/http_request_params.h"
#include "platform_sdk/desktop/pay/order_service.h"
#include "platform_sdk/desktop/qr_login/qr_code_scan_utils.h"
#include "platform_sdk/desktop/ui/lopper.h"
#include "platform_sdk/error_code.h"
#include "platform_sdk/zr_log.h"

namespace platform_sdk {

using passport::VTGameSdk;

namespace {

/// Rounded up, since the passport's server takes no fractions. Exact for every amount, which a
/// float is not beyond 2^24 cents.
std::string WholeUnits(int cents) {
    const int units = cents / 100;
    return std::to_string(cents % 100 > 0 ? units + 1 : units);
}

}  // namespace

PassportAdapter::PassportAdapter() {
    Offer("verifySession", std::bind_front(&PassportAdapter::verifySession, this));
    Offer("OnQrCodeLoginSuccess", [this](const auto&, const auto&) { OnQrCodeLoginSuccess(); });
}

void PassportAdapter::Init() {
    serverUrl = ZRVTConfig::Instance().ServerUrl();
    ZRLog::Info("PelorinAdapter INIT");
    InitPassport(false);
}

void PassportAdapter::InitPassport(bool isIosLogin) const {
    const ZRVTConfig& config = ZRVTConfig::Instance();
    VTGameSdk::Instance().InitPassport(isIosLogin ? config.iosAppId : config.appId,
                                       isIosLogin ? config.iosAppKey : config.appKey, serverUrl,
                                       GameConfigManager::Instance().EnableQrLogin(), isIosLogin,
                                       VTCallbackImpl::Instance());
}

void PassportAdapter::Login(const Options& options) {
    // The game configuration may have been answered since Init.
    passport::VTConfig::Instance().enableQRLogin = GameConfigManager::Instance().EnableQrLogin();
    VTGameSdk::Instance().Login(options);
}

void PassportAdapter::Logout(bool needReLogin) {
    VTGameSdk::Instance().Logout(base::BoolText(needReLogin));
}

void PassportAdapter::Pay(const PayInfo& payInfo) {
    OrderService::Instance().CreateOrder(std::nullopt, payInfo, OnOrderCreated);
}

void PassportAdapter::OnOrderCreated(const PayInfo& payInfo, const CreateOrderResponse& response) {
    // Not before now: a refused payment must not lend its name to the one that is on screen.
    CurrentPayment::Instance().record = {payInfo, response};

    passport::OrderBean order;
    order.PassportId = payInfo.Uid.value_or("");
    order.ProductId = payInfo.ProductId.value_or("");
    order.ProductName = payInfo.ProductName.value_or("");
    order.ProductDec = payInfo.ProductDesc.value_or("");
    order.Price = WholeUnits(payInfo.PayAmount);
    order.Amount = "1";
    order.ProductTitle = payInfo.CurrencyName.value_or("");
    order.ServerId = payInfo.ServerId.value_or("");
    order.RoleId = payInfo.RoleId.value_or("");
    order.RoleName = payInfo.RoleName.value_or("");
    order.Ext = response.GetTradeNo().value_or("");
    order.GameTradNo = order.Ext;
    VTGameSdk::Instance().Pay(order);
}

std::string PassportAdapter::GetSdkVersion() const {
    return passport::VTConfig::Instance().sdkVersion;
}

void PassportAdapter::OpenUserCenter() {
    VTGameSdk::Instance().OpenUserCenter(QrCodeScanUtils::Instance().IsLoginByScanQrCode);
}

void PassportAdapter::EnterGame(const RoleInfo&) {
    VTGameSdk::Instance().EnterGame();
}

bool PassportAdapter::CanAutoLogin() const {
    return VTGameSdk::Instance().HasLoginToken();
}

void PassportAdapter::verifySession(const Options& argsDict,
                                    const CallZRMethodCallback& methodCallback) {
    // The request is not signed: the auth info carries a signature of its own.
    const std::string url =
        fmt::format("{0}/account/verify-session/{1}?type=verify-session&authInfo={2}&ts={3}",
                    ChannelConfig().GetZrAuthUrl(), ChannelConfig().GetZrAppId(),
                    EscapeQueryValue(argsDict.At("authInfo").ToText()), TimeStamp::Local24Hour());
    const auto answerWith = [&methodCallback](int code) {
        return [methodCallback, code](const UserData& text) {
            if (methodCallback) {
                methodCallback(code, TextOf(text));
            }
        };
    };
    Lopper::Run(
        HttpClient::Get(url, answerWith(ErrorCode::SUCCESS), answerWith(ErrorCode::NET_ERROR)));
}

void PassportAdapter::OnQrCodeLoginSuccess() {
    passport::VantorelAccountData& account = passport::VantorelAccountData::Instance();
    account = VTCallbackImpl::Instance().GetQrLoginAccountData();
    FollowAccountType(account.isiOSLogin);
    passport::VTWinManager::Instance().ShowUI("OverLogin", true);
}

}  // namespace platform_sdk

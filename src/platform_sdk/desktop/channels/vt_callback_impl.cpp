#include "platform_sdk/desktop/channels/vt_callback_impl.h"

#include "engine/core/errors.h"
#include "passport/user_account_db.h"
#include "passport/vt_config.h"
#include "platform_sdk/base64_utils.h"
#include "platform_sdk/desktop/channels/account_type.h"
#include "platform_sdk/desktop/channels/passport_adapter.h"
#include "platform_sdk/desktop/config/built_in_config.h"
#include "platform_sdk/desktop/config/channel_config_manager.h"
#include "platform_sdk/desktop/http/auth_service.h"
#include "platform_sdk/desktop/pay/qr_code_pay_model.h"
#include "platform_sdk/desktop/pay/search_order.h"
#include "platform_sdk/desktop/qr_login/qr_code_login_auth_info_manager.h"
#include "platform_sdk/desktop/qr_login/qr_code_scan_utils.h"
#include "platform_sdk/desktop/qr_login/qr_code_service.h"
#include "platform_sdk/desktop/reports/data_reporter.h"
#include "platform_sdk/desktop/reports/narwen_sdk_adapter.h"
#include "platform_sdk/desktop/windows_api.h"
#include "platform_sdk/desktop/windows_callback_wrapper.h"
#include "platform_sdk/error_code.h"

namespace platform_sdk {
namespace {

using base::Json;
using passport::VantorelAccountData;

WindowsCallbackWrapper& Relay() {
    return WindowsCallbackWrapper::Instance();
}

void RelayPayResult(void (WindowsCallbackWrapper::*outcome)(const PayInfo&, const PayResult&),
                    int code, const char* msg) {
    // A copy, since the game may begin another payment as soon as it hears of this one.
    const auto [payInfo, response] = CurrentPayment::Instance().record;
    const PayResult result{
        .Code = code,
        .Msg = msg,
        .GameTradeNo = payInfo.GameTradeNo,
        .ZrTradeNo = response.GetTradeNo(),
    };
    (Relay().*outcome)(payInfo, result);
}

/// Has the results that `verdict` reports refer to the order that is current now, even if the game
/// has made another by the time of the answer.
std::function<void()> AboutCurrentOrder(passport::SearchOrderStatusCallback verdict) {
    return [searched = CurrentPayment::Instance().record, verdict = std::move(verdict)] {
        CurrentPayment::Record& current = CurrentPayment::Instance().record;
        const CurrentPayment::Record latest = std::exchange(current, searched);
        engine::Guarded(nullptr, verdict);
        current = latest;
    };
}

/// It may have been stored as an object or as the text of one.
Json ExtDataOf(const std::string& authInfo) {
    const Json extData = Json::ParseObject(Base64Utils::Instance().Decode(authInfo)).At("extData");
    return extData.IsObject() ? extData : Json::ParseObject(extData.AsString());
}

}  // namespace

void VTCallbackImpl::OnInitSuccess() {
    Relay().OnInitSuccess();
    RememberAndroidPlan();
}

void VTCallbackImpl::OnInitFail(int errorCode, const std::string& initMsg) {
    Relay().OnInitFail(errorCode, initMsg);
}

void VTCallbackImpl::OnLoginSuccess(const std::string& uid, const std::string& token,
                                    bool isLoginByQrCode) {
    const Json extData = Json::Object({{"version", passport::VTConfig::Instance().sdkVersion}});
    const std::string authInfo =
        AuthService::Instance().GetAuthInfo(token, uid, "", extData.Dump());
    if (isLoginByQrCode) {
        const VantorelAccountData& account = VantorelAccountData::Instance();
        passport::UserAccountDB::Instance().AddAccountData(account.passportId, account);
    } else {
        QrCodeLoginAuthInfoManager::Instance().ClearAuthInfo();
        QrCodeScanUtils::Instance().IsLoginByScanQrCode = false;
    }
    Relay().OnLoginSuccess(authInfo);
}

void VTCallbackImpl::OnLoginFail(int errorCode, const std::string& errorMsg) {
    Relay().OnLoginFail(errorCode, errorMsg);
}

void VTCallbackImpl::OnLoginCancel(int errorCode, const std::string& errorMsg) {
    Relay().OnLoginCancel(errorCode, errorMsg);
}

void VTCallbackImpl::OnLogoutFinish() {
    Relay().OnLogoutSuccess();
}

void VTCallbackImpl::OnPaySuccess() {
    RelayPayResult(&WindowsCallbackWrapper::OnPaySuccess, ErrorCode::SUCCESS,
                   ErrorCode::MSG_SUCCESS);
}

void VTCallbackImpl::OnPayFail() {
    RelayPayResult(&WindowsCallbackWrapper::OnPayFail, ErrorCode::PAY_FAILED,
                   ErrorCode::MSG_PAY_FAILED);
}

void VTCallbackImpl::OnPayCancel() {
    RelayPayResult(&WindowsCallbackWrapper::OnPayCancel, ErrorCode::PAY_CANCELED,
                   ErrorCode::MSG_PAY_CANCELED);
}

void VTCallbackImpl::OnPayOthers() {
    RelayPayResult(&WindowsCallbackWrapper::OnPayOthers, ErrorCode::PAY_RESULT_UNKOWN,
                   ErrorCode::MSG_PAY_RESULT_UNKOWN);
}

void VTCallbackImpl::ReporteZREvent(const std::string& action, const std::string& result,
                                    const std::string& remark, const std::string& data_type,
                                    const Json& dict) {
    DataReporter::Instance().ZrTrace(action, result, remark, data_type, dict);
}

void VTCallbackImpl::ReporteNarwenEvent(const std::string& eventId, const std::string& eventDesc,
                                        int eventVal, const Json& eventBody) {
    WindowsApi::Instance().TrackEvent(eventId, eventDesc, eventVal, eventBody);
}

void VTCallbackImpl::onScanResultSuccess() {
    NarwenSdkAdapter::Instance().OnScanResultSuccess();
}

void VTCallbackImpl::OnScanResultFail(const std::string& msgCode, const std::string& msg) {
    NarwenSdkAdapter::Instance().OnScanResultFail(msgCode, msg);
}

void VTCallbackImpl::OnWindowsOpen() {
    Relay().OnAddMask();
}

void VTCallbackImpl::OnWindowsClose() {
    Relay().OnRemoveMask();
}

void VTCallbackImpl::RememberAndroidPlan() {
    if (androidPlanId.empty()) {
        androidPlanId = ChannelConfig().GetZrPlanId();
    }
}

void VTCallbackImpl::SwitchAccountType(bool isIos) {
    // A QR-code login gets here even when the passport's initialisation has failed.
    RememberAndroidPlan();
    const ZRVTConfig& ids = ZRVTConfig::Instance();
    passport::VTConfig::Instance().appId = isIos ? ids.iosAppId : ids.appId;
    passport::VTConfig::Instance().appKey = isIos ? ids.iosAppKey : ids.appKey;
    SwitchChannelToAccountType(isIos, androidPlanId);
}

void VTCallbackImpl::SetConfig(const std::string& key, const std::string& value) {
    ChannelConfig().Set(key, value);
}

std::string VTCallbackImpl::GetConfig(const std::string& key) {
    return ChannelConfig().Get(key);
}

void VTCallbackImpl::ScanQrCodeLogin() {
    WindowsApi::Instance().QrCodeLogin();
}

std::string VTCallbackImpl::GetZRPayQrCodeUrl() {
    return QrCodePayModel::GetOrRefreshQrCodePayUrl(
        CurrentPayment::Instance().record.currentPayInfo);
}

std::string VTCallbackImpl::GetZRPayQrCodeStatusUrl(const std::string& currentQrCode) {
    return QrCodePayModel::GetFetchQrCodePayStatusUrl(currentQrCode);
}

void VTCallbackImpl::SearchZROrderStatus(const std::string& zrTradeNo,
                                         passport::SearchOrderStatusCallback statusSuccessCallback,
                                         passport::SearchOrderStatusCallback statusFailCallback) {
    SearchOrderPresenter::SearchOrder(zrTradeNo,
                                      AboutCurrentOrder(std::move(statusSuccessCallback)),
                                      AboutCurrentOrder(std::move(statusFailCallback)));
}

VantorelAccountData VTCallbackImpl::GetQrLoginAccountData() {
    VantorelAccountData account;
    account.isLoginByQrCode = true;

    const std::string authInfo = QrCodeLoginAuthInfoManager::Instance().AuthInfo();
    if (authInfo.empty()) {
        account.leftSeconds = 0;
        account.autoLogin = false;
        return account;
    }
    const Json ext = ExtDataOf(authInfo);
    base::FromJson(ext["passportId"], account.passportId);
    base::FromJson(ext["certification"], account.certification);
    base::FromJson(ext["bindPhone"], account.fuzzyMobile);
    base::FromJson(ext["idNumber"], account.idNumber);
    base::FromJson(ext["token"], account.token);
    base::FromJson(ext["uid"], account.uid);
    base::FromJson(ext["leftSeconds"], account.leftSeconds);
    base::FromJson(ext["autoLogin"], account.autoLogin);
    base::FromJson(ext["isiOSLogin"], account.isiOSLogin);
    return account;
}

void VTCallbackImpl::LoginAccordingToGameConfig() {
    WindowsApi::Instance().LoginAccordingToGameConfig(Json::Object({{"isSwitchAccount", true}}));
}

void VTCallbackImpl::QrCodeAutoLogin(const std::string& token) {
    QrCodeService::Instance().AutoLogin(token);
}

void VTCallbackImpl::OnExit() {
    Relay().OnExit();
}

}  // namespace platform_sdk

#include "platform_sdk/desktop/windows_api.h"

#include "platform_sdk/desktop/channels/channel_adapter_manager.h"
#include "platform_sdk/desktop/config/built_in_config.h"
#include "platform_sdk/desktop/config/channel_config_manager.h"
#include "platform_sdk/desktop/config/game_config_manager.h"
#include "platform_sdk/desktop/qr_login/qr_code_login_auth_info_manager.h"
#include "platform_sdk/desktop/qr_login/qr_code_scan_utils.h"
#include "platform_sdk/desktop/qr_login/qr_code_service.h"
#include "platform_sdk/desktop/reports/data_reporter.h"
#include "platform_sdk/desktop/reports/narwen_sdk_adapter.h"
#include "platform_sdk/desktop/services/account_behavior.h"
#include "platform_sdk/desktop/services/exchange_gift.h"
#include "platform_sdk/desktop/services/questionnaire_manager.h"
#include "platform_sdk/desktop/ui/language_manager.h"
#include "platform_sdk/desktop/ui/win_manager.h"
#include "platform_sdk/desktop/windows_callback_wrapper.h"
#include "platform_sdk/zr_log.h"

namespace platform_sdk {

void WindowsApi::Init() {
    WinManager::Instance().Init();
    ChannelConfig().Init();
    GameConfigManager::Instance().Init();
    LanguageManager::Instance().Init();
    QuestionnaireManager::Instance().Init();
    try {
        InitChannel();
    } catch (const std::exception& error) {
        ZRLog::Info(std::string("WindowsApi Init Fail. ") + error.what());
    }
    DataReporter::Instance().ReportAppLaunch();
}

void WindowsApi::InitChannel() {
    if (ChannelConfig().GetChannelId().empty()) {
        ZRLog::Info("Can't find value of ChannelId,instead of zrtest channel");
        ChannelConfig().Set(ChannelConfigManager::KEY_ZRCHANNEL_ID,
                            ChannelConfigManager::SandboxChannel);
    } else {
        ZRLog::Info("ChannelId = " + ChannelConfig().GetChannelId());
    }
    m_ChannelAdapter =
        ChannelAdapterManager::Instance().GetChannelAdapter(ChannelConfig().GetChannelId());
    NarwenSdkAdapter::Instance().Init();
    TellAdapter(&IChannelAdapter::Init);
}

void WindowsApi::CallZRMethod(const std::string& methodName, const Options& argsDict,
                              const CallZRMethodCallback& methodCallback) {
    TellAdapter(&IChannelAdapter::CallZRMethod, methodName, argsDict, methodCallback);
}

void WindowsApi::Login(const Options& options) {
    QrCodeService::Instance().LoginOptions = options;
    DataReporter::Instance().ReportLoginBegin();
    DataReporter::Instance().ReportChannelLoginBegin();

    if (ZRSDKConfig::Instance().IsSandBox()) {
        TellAdapter(&IChannelAdapter::Login, options);
    } else if (!TryLoginWithoutAsking(options)) {
        LoginAccordingToGameConfig(options);
    }
}

bool WindowsApi::TryLoginWithoutAsking(const Options& options) {
    QrCodeScanUtils& scan = QrCodeScanUtils::Instance();
    QrCodeLoginAuthInfoManager& stored = QrCodeLoginAuthInfoManager::Instance();

    if (scan.IsIgnoreAuth(options) && stored.IsQRLoginAuthInfoInEffective()) {
        scan.IsLoginByScanQrCode = true;
        WindowsCallbackWrapper::Instance().OnLoginSuccess(stored.AuthInfo());
    } else if (scan.CanQrCodeAutoLogin()) {
        ZRLog::Info("QrCodeAutoLogin");
        scan.IsLoginByScanQrCode = true;
        QrCodeService::Instance().AutoLogin(stored.AuthInfo());
    } else if (m_ChannelAdapter && m_ChannelAdapter->CanAutoLogin()) {
        ChannelLogin(options);
    } else {
        return false;
    }
    return true;
}

void WindowsApi::LoginAccordingToGameConfig(const Options& options) {
    if (QrCodeScanUtils::Instance().IsPriorityQrCodeLogin()) {
        QrCodeLogin();
    } else {
        ChannelLogin(options);
    }
}

void WindowsApi::QrCodeLogin() {
    ZRLog::Info("QrCodeLogin");
    QrCodeScanUtils::Instance().IsLoginByScanQrCode = true;
    QrCodeService::Instance().Login();
}

void WindowsApi::ChannelLogin(const Options& options) {
    ZRLog::Info("ChannelLogin");
    QrCodeScanUtils::Instance().IsLoginByScanQrCode = false;
    TellAdapter(&IChannelAdapter::Login, options);
}

void WindowsApi::Logout(bool needReLogin) {
    TellAdapter(&IChannelAdapter::Logout, needReLogin);
    if (needReLogin) {
        QrCodeLoginAuthInfoManager::Instance().ClearAuthInfo();
    }
}

void WindowsApi::Exit() {
    TellAdapter(&IChannelAdapter::Exit);
}

void WindowsApi::SwitchAccount() {
    TellAdapter(&IChannelAdapter::SwitchAccount);
}

OptionalText WindowsApi::GetChannelId() {
    return ChannelConfig().GetChannelId();
}

OptionalText WindowsApi::GetDeviceId() {
    return NarwenSdkAdapter::Instance().GetDeviceId();
}

OptionalText WindowsApi::GetZRAppId() {
    return ChannelConfig().GetZrAppId();
}

OptionalText WindowsApi::GetSdkVersion() const {
    return m_ChannelAdapter ? OptionalText(m_ChannelAdapter->GetSdkVersion()) : std::nullopt;
}

void WindowsApi::SetConfigProperties(const Options& properties) {
    ChannelConfig().SetConfigProperties(properties);
}

void WindowsApi::SwitchLanguage(const std::string& language) {
    TellAdapter(&IChannelAdapter::SwitchLanguage, language);
    LanguageManager::Instance().SetLanguage(language);
}

void WindowsApi::OpenUserCenter() {
    TellAdapter(&IChannelAdapter::OpenUserCenter);
}

void WindowsApi::BindAccount(const TextMap& options) {
    TellAdapter(&IChannelAdapter::BindAccount, options);
}

void WindowsApi::GetAccountBehavior() {
    AccountBehaviorPresenter::GetAccountBehavior(
        WindowsCallbackWrapper::Instance().CurrentLoginUid);
}

void WindowsApi::BindMobile(const BindMobileInfo&, const std::string&) {
    if (ChannelConfig().IsSanBoxChannel()) {
        WindowsCallbackWrapper::Instance().OnBindMobileSuccess();
    } else {
        ZRLog::Info("call zrsdk BindMobile...method deprecated for Windows!");
    }
}

void WindowsApi::Pay(const PayInfo& payInfo) {
    NarwenSdkAdapter::Instance().Pay(payInfo);
    DataReporter::Instance().ReportPayBegin();

    if (QrCodeScanUtils::Instance().IsLoginByScanQrCode &&
        !MakerChannel::Includes(ChannelConfig().GetChannelId())) {
        QrCodeService::Instance().Pay(payInfo);
        return;
    }
    TellAdapter(&IChannelAdapter::Pay, payInfo);
    DataReporter::Instance().ReportChannelPayBegin();
}

void WindowsApi::ExchangeGiftCode(const GiftCodeInfo& giftCodeInfo) {
    ExChangeGiftPresenter::ExchangeGiftCode(giftCodeInfo);
}

void WindowsApi::OpenQuestionnaire(int /*widthPercent*/, int /*heightPercent*/) {
    QuestionnaireManager::Instance().OpenQuestionnaire();
}

void WindowsApi::RefreshQuestionnaire(const RoleInfo& roleInfo,
                                      const std::optional<QuestInfo>& questInfo) {
    QuestionnaireManager::Instance().RefreshQuestionnaire(roleInfo, questInfo);
}

}  // namespace platform_sdk

#include "passport/vt_game_sdk.h"

#include "base/credential_vault.h"
#include "base/log.h"
#include "base/settings_store.h"
#include "base/text.h"
#include "passport/config_controller.h"
#include "passport/game_login_logout_controller.h"
#include "passport/setting_keys.h"
#include "passport/vt_config.h"
#include "passport/vt_log.h"
#include "passport/vt_reporter.h"
#include "passport/windows/login/login_window.h"
#include "passport/windows/login/tov_login_controller.h"
#include "passport/windows/vt_win_manager.h"

namespace passport {
namespace {

using engine::The;

/// Launchers pass their arguments on with the quotes still around them.
std::optional<std::string> LauncherArgument(const base::Json& options, std::string_view name) {
    const base::Json& value = options[name];
    return value.IsNull() ? std::nullopt
                          : std::optional(base::ReplaceAll(value.ToText(), "\"", ""));
}

}  // namespace

void VTGameSdk::InitPassport(const std::string& appId, const std::string& appKey,
                             const std::string& serverUrl, bool enableQrCodeLogin, bool isIosLogin,
                             IVTCallback& callback) {
    VTLog::Log("InitPassport");
    VTCallbackImpl = &callback;
    const VTReporter& reporter = VTReporter::Instance();
    reporter.ReportVtLoginMessage("vtLaunch", VTReporter::RESULT_SUCCESS);
    try {
        VTWinManager::Instance().Init();
        VTConfig& config = VTConfig::Instance();
        config.appId = appId;
        config.appKey = appKey;
        config.serverUrl = serverUrl;
        config.enableQRLogin = enableQrCodeLogin;
        config.isIosLogin = isIosLogin;
        ConfigController::Instance().GetConfig();
        reporter.ReportVtLoginMessage("vtInit", VTReporter::RESULT_SUCCESS);
    } catch (const std::exception& error) {
        VTLog::Log(fmt::format("init fail {}", error.what()));
        reporter.ReportVtLoginMessage("vtInit", VTReporter::RESULT_FAILURE);
    }
}

void VTGameSdk::Login(const base::Json& options) {
    VTReporter::Instance().ReportVtLoginMessage("vtLoginBegin", "");
    const auto token = LauncherArgument(options, "--launcher-token");
    const auto channel = LauncherArgument(options, "--launcher-channel");
    if (token && channel && base::EqualsIgnoreCase(*channel, "tovlauncher")) {
        TOVLoginController::Instance().TovTokenLogin(*token);
        return;
    }
    LoginWindow::isSwitchAccount() = options["isSwitchAccount"].ToBool();
    VTWinManager::Instance().ShowUI("Login");
}

void VTGameSdk::Logout(const std::string& customParams) {
    try {
        GameLoginLogoutController::Instance().GameLogout();
        if (customParams == "True") {
            ClearLoginToken();
        }
        VantorelAccountData::ClearAccountData();
    } catch (const std::exception& error) {
        base::LogWarning("{}", error.what());
    }
    TellHost(&IVTCallback::OnLogoutFinish);
}

void VTGameSdk::Pay(const OrderBean& orderBean) {
    VTWinManager::Instance().ShowUI("Pay", orderBean);
    VTReporter::Instance().ReportVtPayMessage("vtPayBegin", "");
}

void VTGameSdk::OpenUserCenter(bool isLoginByQrCode) {
    VTWinManager::Instance().ShowUI("UserCenter", isLoginByQrCode);
}

void VTGameSdk::EnterGame() {
    GameLoginLogoutController::Instance().GameLogin();
}

void VTGameSdk::SaveLoginToken(const std::string& loginToken) {
    The<base::SettingsStore>().Set(setting_keys::loginToken,
                                   The<base::CredentialVault>().Protect(loginToken));
}

std::optional<std::string> VTGameSdk::GetLoginToken() const {
    const auto& settings = The<base::SettingsStore>();
    const auto stored = settings.Find(setting_keys::loginToken);
    if (!stored || settings.Get(setting_keys::autoLogin) != "True") {
        return std::nullopt;
    }
    return The<base::CredentialVault>().Reveal(*stored);
}

void VTGameSdk::ClearLoginToken() {
    The<base::SettingsStore>().Remove(setting_keys::loginToken);
}

bool VTGameSdk::HasLoginToken() const {
    return The<base::SettingsStore>().Has(setting_keys::loginToken);
}

}  // namespace passport

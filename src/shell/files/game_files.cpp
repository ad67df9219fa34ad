/*
 * Holds the settings and records in memory and keeps their files in step with them. The start-up
 * coroutine reads the configuration, then the files, then the policy versions, each stage relying
 * on the one before. Setters change the record in memory first and write it afterwards, and every
 * write first checks that the files have been loaded. Writes whose failure must not stop the
 * remaining work go through Guarded.
 */
#include "shell/files/game_files.h"

#include "base/http_client.h"
#include "base/log.h"
#include "base/settings_store.h"
#include "base/text.h"
#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "shell/audio/audio_manager.h"
#include "shell/files/policy_site.h"
#include "shell/files/web_failure.h"
#include "shell/flow/login_panel.h"
#include "shell/input/mobile_input_system.h"
#include "world/camera/black_edge_canvas.h"
#include "world/camera/cameras_controller.h"

namespace shell {
namespace {

/// The largest picture that the monitor shows without distorting the game.
IVec2 FittedResolution() {
    const IVec2 display = The<Screen>().DisplaySize();
    // One operand has to be a float, or 1920 / 1080 would give 1.
    const float aspect = static_cast<float>(display.x) / display.y;
    if (world::BlackEdgeCanvas::IsNarrowScreen()) {
        base::LogInfo(
            "屏幕分辨率适配：当前屏幕宽{0}，高{1}，横纵比{2}，为窄屏显示器，已做上下黑边处理。",
            display.x, display.y, aspect);
        // Multiplies before dividing, to keep the integer result exact: a narrow 1280 x 1024
        // display gives 1280 x 720.
        return {display.x, display.x * 9 / 16};
    }
    base::LogInfo("屏幕分辨率适配：当前屏幕宽{0}，高{1}，横纵比{2}，为宽屏显示器。不作处理。",
                  display.x, display.y, aspect);
    return display;
}

// Who will log in is not known at the launch, so the device keeps the screen mode last in force.
constexpr std::string_view LastScreenModeKey = "LastFullScreen";

bool LastScreenMode(bool otherwise) {
    const std::optional<std::string> last = The<base::SettingsStore>().Find(LastScreenModeKey);
    // Only a missing entry gives `otherwise`; a stored text other than the one for true counts as
    // windowed.
    return last ? *last == base::BoolText(true) : otherwise;
}

void RememberScreenMode() {
    The<base::SettingsStore>().Set(LastScreenModeKey, base::BoolText(The<Screen>().IsFullScreen()));
}

}  // namespace

GameFiles::GameFiles() : saveManager(App().Options().dataFolder) {}

Routine GameFiles::LoadFileCoroutine() {
    // The configuration comes first because it decides the language of a new device record. The
    // files come before the policies because fetched versions are compared with the stored ones,
    // and the device file cannot be written until it has been loaded.
    co_await ReadConfig();
    ReloadFile();
    co_await FetchPolicies();
}

Routine GameFiles::ReadConfig() {
    const std::optional<ResourceFile> file =
        The<Resources>().Find("StreamingAssets/config", ".json");
    if (!file) {
        base::LogWarning("there is no config.json");
        configFile = ConfigFile::Default();
        co_return;
    }
    base::HttpTransfer transfer =
        The<base::HttpClient>().Start(base::HttpRequest::ReadFile(file->path));
    co_await Done(transfer);
    // Each way out of this coroutine sets configFile, so a failed read still leaves usable
    // defaults.
    if (const std::optional<std::string> failure = FailureOf(transfer.Response())) {
        base::Log(base::LogLevel::Warning, *failure);
        configFile = ConfigFile::Default();
    } else {
        configFile = ConfigFile::FromText(transfer.Response().body);
    }
}

Routine GameFiles::FetchPolicies() {
    PolicyArticle eula(PolicyArticle::Eula);
    co_await eula.Fetch();
    NotePolicyVersion(deviceRelateInfo.eulaVersion, eula.Version());
    EULA_HTML = eula.Url();

    PolicyArticle privacy(PolicyArticle::PrivacyPolicy);
    co_await privacy.Fetch();
    NotePolicyVersion(deviceRelateInfo.policyVersion, privacy.Version());
    PRIVACY_POLICY_HTML = privacy.Url();

    LoginPanel::EULAURL() = EULA_HTML;
    LoginPanel::PRIVACYPOLICYURL() = PRIVACY_POLICY_HTML;
}

// `stored` must be a member of deviceRelateInfo, since that is the record written here. An empty
// fetched version changes nothing. On a new device the stored version is empty, so the first
// version fetched already counts as an update.
void GameFiles::NotePolicyVersion(std::string& stored, const std::string& fetched) {
    if (!fetched.empty() && fetched != stored) {
        PolicyVersionUpdated = true;
        stored = fetched;
        Guarded(nullptr, [this] { WriteDeviceFile(); });
    }
}

void GameFiles::LoadSave() {
    saveFile = saveManager.Load();
    deviceRelateInfo = saveManager.LoadDeviceRelateInfo(NewDeviceRecord());
    antiAddictionRecords = saveManager.LoadAntiAddictionInfo();
    // Set last, so that if the first load throws, writing stays forbidden.
    isLoaded = true;
}

void GameFiles::ReloadFile() {
    // Has to be taken before LoadSave, which sets isLoaded.
    const bool isLaunch = !isLoaded;
    LoadSave();
    // At the launch the device's last mode wins over the save's; on a later reload the mode in the
    // newly read save applies.
    The<Screen>().SetFullScreen(isLaunch ? LastScreenMode(FullScreen()) : FullScreen());
    RememberScreenMode();
    // A full or read-only disk must not keep the game from starting, or a login from finishing.
    Guarded(nullptr, [this] { StoreLanguage(LanguageEnum::zh_cn); });
    // Built after StoreLanguage, which sets the language in memory before it writes, so the table
    // is right even if the write failed.
    localizationManager = LocalizationManager(Language());
    if (AudioManager::Instance) {
        AudioManager::Instance->SetBGMVolume(BGMVolume());
        AudioManager::Instance->SetSoundVolume(SoundVolume());
    }
}

// Starts from a fresh save and copies over only what is to survive. The device record is replaced
// as well, which clears the privacy confirmation and the versions seen.
void GameFiles::ClearSave() {
    SaveFile fresh = SaveManager::Create();
    fresh.BGMVolume = saveFile.BGMVolume;
    fresh.soundVolume = saveFile.soundVolume;
    fresh.inputSetting = saveFile.inputSetting;
    Store(saveFile, fresh);

    deviceRelateInfo = NewDeviceRecord();
    WriteDeviceFile();
}

void GameFiles::SetInputSetting(InputSetting setting) {
    saveFile.inputSetting = setting;
    if (MobileInputSystem::Instance) {
        MobileInputSystem::Instance->InputSettingReset();
    }
    // Last, so that the controls follow even if the write fails.
    WriteSave();
}

void GameFiles::SetFullScreen(bool full) {
    // For a fitted picture of 1920 x 1080, the window is 1600 x 900.
    const IVec2 fitted = FittedResolution();
    // A window is the picture divided by 1.2.
    The<Screen>().SetMode(full ? fitted : fitted * 5 / 6, full);
    RememberScreenMode();
    // The cameras follow only after SetMode, as their aspect depends on the new picture.
    if (const auto cameras = world::CamerasController::Instance()) {
        cameras->SetCamerasAspect();
    }
    // Comes last because it can throw, and by then the screen and the cameras have already
    // changed.
    StoreFullScreen(full);
}

void GameFiles::StoreLanguage(LanguageEnum language) {
    deviceRelateInfo.language = language;
    WriteDeviceFile();
}

void GameFiles::SetLanguage(LanguageEnum language) {
    // Throws std::bad_optional_access before the files have been read. The table gets the language
    // as asked, so zh_cn shows zh_cn texts although zh_tw is stored and announced.
    localizationManager.value().SetLanguage(language);
    const LanguageEnum stored = language == LanguageEnum::zh_cn ? LanguageEnum::zh_tw : language;
    // The table has changed, so the texts on the screen must follow even if the write fails.
    Guarded(nullptr, [&] { StoreLanguage(stored); });
    OnSetLanguage.Raise(stored);
}

void GameFiles::SetEulaVersion(std::string version) {
    deviceRelateInfo.eulaVersion = std::move(version);
    WriteDeviceFile();
}

void GameFiles::SetPolicyVersion(std::string version) {
    deviceRelateInfo.policyVersion = std::move(version);
    WriteDeviceFile();
}

void GameFiles::SetConfirmedPrivacy(bool confirmed) {
    deviceRelateInfo.confirmedPrivacy = confirmed;
    WriteDeviceFile();
}

void GameFiles::WriteSave() {
    RequireLoaded();
    saveManager.Save(saveFile);
}

void GameFiles::WriteDeviceFile() {
    RequireLoaded();
    saveManager.SaveDeviceRelateInfo(deviceRelateInfo);
}

// Guards both write paths: without it, a setter called too early would overwrite the user's
// progress with defaults.
void GameFiles::RequireLoaded() const {
    if (!isLoaded) {
        throw std::logic_error("the defaults must not replace a file that has yet to be read");
    }
}

// Before the configuration has been read, its defaults stand in, and they choose the system's
// language.
DeviceRelateInfo GameFiles::NewDeviceRecord() const {
    return DeviceRelateInfo::Default(configFile.value_or(ConfigFile::Default()),
                                     LocalizationManager::GetSystemLanguage());
}

}  // namespace shell

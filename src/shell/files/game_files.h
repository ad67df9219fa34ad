#pragma once

#include <optional>
#include <string>

#include "shell/files/save_manager.h"
#include "shell/prelude.h"
#include "shell/ui/localization_manager.h"

namespace shell {

/// The game manager's records and settings. Every setter writes its file at once, and throws when
/// that fails or the files have yet to be read; until then the getters give the defaults.
class GameFiles {
public:
    GameFiles();

    /// Reads the configuration and the files, and then asks the policy site for its versions.
    Routine LoadFileCoroutine();
    void LoadSave();
    /// Reads the current user's files anew, and goes back to Simplified Chinese.
    void ReloadFile();
    /// A new game that keeps the volumes and the touch layout.
    void ClearSave();
    /// Opens every chapter.
    void UnloadAllLevel() { SetPassedChapter(9); }

    /// Absent until the start-up fetch has read it.
    const std::optional<ConfigFile>& GetConfigFile() const { return configFile; }
    SaveManager& GetSaveManager() { return saveManager; }

    std::map<int, Chapter>& Chapters() { return saveFile.chapters; }
    bool IsPassAll() const { return saveFile.passedChapter > 8; }

    int PassedChapter() const { return saveFile.passedChapter; }
    void SetPassedChapter(int chapter) { Store(saveFile.passedChapter, chapter); }
    int LastPlayChapter() const { return saveFile.lastPlayChapter; }
    void SetLastPlayChapter(int chapter) { Store(saveFile.lastPlayChapter, chapter); }
    float BGMVolume() const { return saveFile.BGMVolume; }
    void SetBGMVolume(float volume) { Store(saveFile.BGMVolume, volume); }
    float SoundVolume() const { return saveFile.soundVolume; }
    void SetSoundVolume(float volume) { Store(saveFile.soundVolume, volume); }
    bool Helped() const { return saveFile.helped; }
    void SetHelped(bool helped) { Store(saveFile.helped, helped); }
    bool ControlTip() const { return saveFile.controlTip; }
    void SetControlTip(bool confirmed) { Store(saveFile.controlTip, confirmed); }
    InputSetting GetInputSetting() const { return saveFile.inputSetting; }
    /// Also lays the touch controls out anew.
    void SetInputSetting(InputSetting setting);

    bool FullScreen() const { return saveFile.fullScreen; }
    void StoreFullScreen(bool full) { Store(saveFile.fullScreen, full); }
    /// Changes the screen mode, and stores it.
    void SetFullScreen(bool full);

    LanguageEnum Language() const { return deviceRelateInfo.language; }
    void StoreLanguage(LanguageEnum language);
    /// Changes the texts, stores the language and raises OnSetLanguage. Both kinds of Chinese are
    /// stored and announced as zh_tw.
    void SetLanguage(LanguageEnum language);

    const std::string& EulaVersion() const { return deviceRelateInfo.eulaVersion; }
    void SetEulaVersion(std::string version);
    const std::string& PolicyVersion() const { return deviceRelateInfo.policyVersion; }
    void SetPolicyVersion(std::string version);
    bool ConfirmedPrivacy() const { return deviceRelateInfo.confirmedPrivacy; }
    void SetConfirmedPrivacy(bool confirmed);

    SaveFile saveFile = SaveFile::Default();
    DeviceRelateInfo deviceRelateInfo{.language = LocalizationManager::GetSystemLanguage()};
    AntiAddictionRecords antiAddictionRecords;
    /// Absent until the files have been read.
    std::optional<LocalizationManager> localizationManager;
    Event<LanguageEnum> OnSetLanguage;

    /// The addresses of the end-user agreement and of the privacy policy.
    std::string EULA_HTML;
    std::string PRIVACY_POLICY_HTML;
    bool PolicyVersionUpdated = false;

protected:
    void WriteSave();

private:
    template <typename T>
    void Store(T& member, T value) {
        member = value;
        WriteSave();
    }

    void WriteDeviceFile();
    void RequireLoaded() const;
    DeviceRelateInfo NewDeviceRecord() const;
    Routine ReadConfig();
    Routine FetchPolicies();
    void NotePolicyVersion(std::string& stored, const std::string& fetched);

    SaveManager saveManager;
    std::optional<ConfigFile> configFile;
    bool isLoaded = false;
};

}  // namespace shell

#pragma once

#include <optional>
#include <string>

#include "shell/files/game_files.h"
#include "shell/prelude.h"
#include "shell/sdk/platform_session.h"
#include "shell/sdk/play_time_rules.h"
#include "world/colour/color_type.h"

namespace shell {

/// The one persistent manager of the game. It leads from scene to scene, pauses, and keeps the
/// progress. Its bases hold the files, the login and the play-time rules; see docs/shell.md.
class GameManager final : public Component,
                          public GameFiles,
                          public PlatformSession,
                          public PlayTimeRules {
public:
    enum class SceneType { StartScene, MainMenu, ChooseLevel, Level, Perfromance, StrangeDoor };

    static constexpr int CHAPTERCOUNT = 9;
    static constexpr std::string_view EndingScene = "片尾";

    static inline Ref<GameManager> Instance;
    static void Describe(TypeInfo<GameManager>& type);

    GameManager() : PlayTimeRules(*this) {}

    /// Runs the start-up fetch again.
    void LoadFile() { Start(LoadFileCoroutine()); }

    // Progress.

    /// The save's record of the chapter being played, for the duration of a call; or nullptr.
    Chapter* CurrentChapter();
    void SetCurrentChapter(std::optional<int> number) { currentChapter = number; }
    bool IsInChapter() const { return currentScene == SceneType::Level; }
    bool IsAtChapter(int chapter) const { return currentChapter == chapter; }
    bool IsAtLevel(int chapter, int level);
    /// Marks the level as passed and saves. It loads nothing.
    void PassLevel();

    // Scene changes. Unless "directly", they happen behind the transition canvas.

    /// Chapter 1 until that is passed, and then the chapter selection. False during a load.
    bool GameStart();
    void LoadMainMenu(bool async, bool isQuiet);
    void LoadChooseLevel(bool directly);
    /// A number past the last chapter enters the final performance.
    void LoadChapter(int chapter);
    /// Skips the level's opening performance.
    void LoadNextLevel();
    /// Plays the level's opening performance.
    void LoadNextLevelDirectly();
    void EnterPerformance();
    void LoadStrangeDoor(int number);
    void LoadEnding();
    void LoadLoginScene();
    void LoadScene(std::string scene, bool async, bool isQuiet);
    void LoadSceneDirectly(std::string scene);
    /// Brings the figure back after a fall: in place when `fake`, else by loading the scene anew.
    void ReloadLevel(bool fake, Vec2 rebornPosition, world::ColorType rebornColor);
    bool IsLoading() const { return isLoading; }

    // The state of play.

    void BackButtonPressed();
    void Pause();
    void UnPause();
    void StartLevelPerformance();
    void EndLevelPerformance(float delay);
    void StartFinalPerformance();
    void EndFinalPerformance(float time);
    /// The touch controls and the pause button.
    void HideUI();
    void ShowUI();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    SceneType currentScene = SceneType::StartScene;
    /// The player left play by quitting, and not by passing a level.
    bool QuitFlag = true;
    bool isPausing = false;
    bool isPausePanel = false;
    bool isLevelPerformancePlaying = false;
    bool isUIHide = false;
    /// In the ending, which plays by itself: no control is shown there.
    bool isInEnding = false;

private:
    /// Throws when no chapter is being played.
    Chapter& PlayedChapter();
    bool HasNextLevel();
    void LeaveChapter(float endOfPerformanceTime);
    void NoteLastPlayChapter(int chapter);
    void LoadCurrentLevel();
    void OnLowMemory();

    // The steps of a scene change and of a respawn, in game_manager_transitions.cpp.
    Routine LoadSceneCoroutine(std::string scene, bool async, bool isQuiet);
    Routine ReloadLevelCoroutine(Vec2 rebornPosition, world::ColorType rebornColor);
    Routine OpenLevelDirectly();
    void SetChapterText(bool isReload);
    void CoverForLoad(bool isQuiet);
    void PlayChapterCard();
    void Uncover();
    void ChooseClipSet() const;
    float BirthDelay() const;

    /// A number and not a pointer, since a login or a new game replaces the records.
    std::optional<int> currentChapter;
    bool fisrtLoadMainMenu = false;
    bool isLoading = false;
    double lastGCTime = 0;
};

constexpr std::string_view EnumNames(GameManager::SceneType) {
    return "StartScene MainMenu ChooseLevel Level Perfromance StrangeDoor";
}

}  // namespace shell

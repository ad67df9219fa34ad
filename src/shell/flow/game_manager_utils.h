#pragma once

#include <string>

#include "shell/prelude.h"

namespace shell {

/// Lets a scene's events and timelines reach the game manager. Without one it does nothing.
class GameManagerUtils final : public Component {
public:
    static void Describe(TypeInfo<GameManagerUtils>& type);

    void LoadChooseLevelDirectly();
    void LoadChooseLevel();
    void LoadNextLevel();
    void LoadNextLevelDirectly();
    void EnterPerformance();
    void LoadMainMenu();
    void LoadMainMenuQuietly();
    void LoadStrangeDoor(int number);
    void LoadChapter(int chapter);
    void StartLevelPerformance();
    void EndLevelPerformance(float delay);
    void HideUI();
    void ShowUI();
    void StartFinalPerformance();
    void LoadEnding();
    void LoadSceneDirectly(const std::string& sceneName);

    // Retired: a scene that still binds one of these gets a line in the log.
    void StartLoadPerformance(const std::string& name);
    void EndLoadPerformance();
    void StartStrangeDoor();
    void EndStrangeDoor();
};

}  // namespace shell

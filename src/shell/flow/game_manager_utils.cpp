/*
 * Passes operations that scenes call by name on to the one game manager. Describe registers each
 * operation under a string, and the live ones hand a GameManager method, with fixed or received
 * arguments, to Forward, which makes the call only while a manager exists. The component keeps no
 * state, so the operations need no order among themselves. The four retired ones stop at the log
 * and never reach the manager.
 */
#include "shell/flow/game_manager_utils.h"

#include "base/log.h"
#include "engine/scene/type_info.h"
#include "shell/flow/game_manager.h"

namespace shell {
namespace {

// Operation is deduced from a method pointer. A call through such a pointer gets no default
// arguments, so callers must write out every one. The arguments travel as const references:
// sceneName gets here without a copy, and a manager method that wanted a non-const reference would
// not compile. Whatever the method returns is dropped.
template <typename Operation, typename... Args>
void Forward(Operation operation, const Args&... args) {
    // With no manager the call is dropped without a log line, so a scene can run by itself with
    // its events still bound.
    if (GameManager::Instance) {
        std::invoke(operation, *GameManager::Instance, args...);
    }
}

}  // namespace

REGISTER_COMPONENT(GameManagerUtils);

void GameManagerUtils::Describe(TypeInfo<GameManagerUtils>& type) {
    type.Operation("LoadChooseLevelDirectly", &GameManagerUtils::LoadChooseLevelDirectly);
    type.Operation("LoadChooseLevel", &GameManagerUtils::LoadChooseLevel);
    type.Operation("LoadNextLevel", &GameManagerUtils::LoadNextLevel);
    type.Operation("LoadNextLevelDirectly", &GameManagerUtils::LoadNextLevelDirectly);
    type.Operation("EnterPerformance", &GameManagerUtils::EnterPerformance);
    type.Operation("LoadMainMenu", &GameManagerUtils::LoadMainMenu);
    type.Operation("LoadMainMenuQuietly", &GameManagerUtils::LoadMainMenuQuietly);
    type.Operation("LoadStrangeDoor", &GameManagerUtils::LoadStrangeDoor);
    type.Operation("LoadChapter", &GameManagerUtils::LoadChapter);
    type.Operation("StartLevelPerformance", &GameManagerUtils::StartLevelPerformance);
    type.Operation("EndLevelPerformance", &GameManagerUtils::EndLevelPerformance);
    type.Operation("HideUI", &GameManagerUtils::HideUI);
    type.Operation("ShowUI", &GameManagerUtils::ShowUI);
    type.Operation("StartFinalPerformance", &GameManagerUtils::StartFinalPerformance);
    type.Operation("LoadEnding", &GameManagerUtils::LoadEnding);
    type.Operation("LoadSceneDirectly", &GameManagerUtils::LoadSceneDirectly);
    // The retired names stay registered because their log lines come from the method bodies, which
    // a scene could not reach otherwise.
    type.Operation("StartLoadPerformance", &GameManagerUtils::StartLoadPerformance);
    type.Operation("EndLoadPerformance", &GameManagerUtils::EndLoadPerformance);
    type.Operation("StartStrangeDoor", &GameManagerUtils::StartStrangeDoor);
    type.Operation("EndStrangeDoor", &GameManagerUtils::EndStrangeDoor);
}

void GameManagerUtils::LoadChooseLevelDirectly() {
    // The flag is the only difference from LoadChooseLevel, which passes false to the same manager
    // method.
    Forward(&GameManager::LoadChooseLevel, true);
}

void GameManagerUtils::LoadChooseLevel() {
    Forward(&GameManager::LoadChooseLevel, false);
}

void GameManagerUtils::LoadNextLevel() {
    Forward(&GameManager::LoadNextLevel);
}

void GameManagerUtils::LoadNextLevelDirectly() {
    Forward(&GameManager::LoadNextLevelDirectly);
}

void GameManagerUtils::EnterPerformance() {
    Forward(&GameManager::EnterPerformance);
}

void GameManagerUtils::LoadMainMenu() {
    Forward(&GameManager::LoadMainMenu, false, false);
}

void GameManagerUtils::LoadMainMenuQuietly() {
    // Differs from LoadMainMenu in the second flag alone; the first is true only when the title
    // screen makes the call.
    Forward(&GameManager::LoadMainMenu, false, true);
}

void GameManagerUtils::LoadStrangeDoor(int number) {
    Forward(&GameManager::LoadStrangeDoor, number);
}

void GameManagerUtils::LoadChapter(int chapter) {
    Forward(&GameManager::LoadChapter, chapter);
}

void GameManagerUtils::StartLevelPerformance() {
    Forward(&GameManager::StartLevelPerformance);
}

void GameManagerUtils::EndLevelPerformance(float delay) {
    Forward(&GameManager::EndLevelPerformance, delay);
}

void GameManagerUtils::HideUI() {
    Forward(&GameManager::HideUI);
}

void GameManagerUtils::ShowUI() {
    Forward(&GameManager::ShowUI);
}

void GameManagerUtils::StartFinalPerformance() {
    Forward(&GameManager::StartFinalPerformance);
}

void GameManagerUtils::LoadEnding() {
    Forward(&GameManager::LoadEnding);
}

void GameManagerUtils::LoadSceneDirectly(const std::string& sceneName) {
    Forward(&GameManager::LoadSceneDirectly, sceneName);
}

void GameManagerUtils::StartLoadPerformance(const std::string&) {
    // The text says that the method is deprecated. The name passed in is ignored, and nothing is
    // loaded.
    base::LogWarning("方法已弃用");
}

void GameManagerUtils::EndLoadPerformance() {
    base::LogWarning("方法已弃用");
}

void GameManagerUtils::StartStrangeDoor() {
    // Logged as an error, where the two load performance methods only warn.
    base::LogError("Empty Function.");
}

void GameManagerUtils::EndStrangeDoor() {
    base::LogError("Empty Function.");
}

}  // namespace shell

// The game manager's progress, and which scene follows which.

#include <array>

#include "base/log.h"
#include "engine/scene/scenes.h"
#include "shell/audio/audio_manager.h"
#include "shell/flow/game_manager.h"

namespace shell {
namespace {

void StopSound() {
    if (AudioManager::Instance) {
        AudioManager::Instance->StopAll(1);
    }
}

}  // namespace

Chapter* GameManager::CurrentChapter() {
    return currentChapter ? &Chapters().at(*currentChapter) : nullptr;
}

Chapter& GameManager::PlayedChapter() {
    if (!currentChapter) {
        throw std::logic_error("no chapter is being played");
    }
    return *CurrentChapter();
}

bool GameManager::IsAtLevel(int chapter, int level) {
    // The comparison is false when no chapter is being played, so PlayedChapter is not reached
    // then and cannot throw.
    return currentChapter == chapter && PlayedChapter().currentLevel == level;
}

void GameManager::PassLevel() {
    QuitFlag = false;
    Chapter& chapter = PlayedChapter();
    // Reported before the record moves on, because SceneName follows the current level and would
    // name the next one afterwards.
    ReportMissionSuccess(chapter.SceneName());
    chapter.PassLevel();
    // One write for both, so that no save holds a passed chapter whose successor is locked.
    if (chapter.chapterPassed) {
        // Replaying an early chapter must not take progress back: with 5 passed, passing chapter 2
        // again leaves 5.
        saveFile.passedChapter = std::max(saveFile.passedChapter, chapter.chapter);
    }
    WriteSave();
}

bool GameManager::GameStart() {
    if (isLoading) {
        return false;
    }
    // 0 stands for no chapter passed yet.
    if (PassedChapter() == 0) {
        LoadChapter(1);
    } else {
        LoadChooseLevel(false);
    }
    return true;
}

void GameManager::LoadMainMenu(bool async, bool isQuiet) {
    // Must precede the change of currentScene, by which LeaveChapter tells whether a final
    // performance has to be ended.
    LeaveChapter(1);
    QuitFlag = true;
    currentScene = SceneType::MainMenu;
    LoadScene("MainMenu", async, isQuiet);
}

void GameManager::LoadChooseLevel(bool directly) {
    LeaveChapter(QuitFlag ? 1 : 2);
    currentScene = SceneType::ChooseLevel;
    if (directly) {
        LoadSceneDirectly("ChooseLevel");
    } else {
        LoadScene("ChooseLevel", false, false);
    }
}

void GameManager::LeaveChapter(float endOfPerformanceTime) {
    currentChapter.reset();
    if (currentScene == SceneType::Perfromance) {
        EndFinalPerformance(endOfPerformanceTime);
    }
    StopSound();
}

void GameManager::LoadChapter(int chapter) {
    if (chapter > CHAPTERCOUNT) {
        EnterPerformance();
        return;
    }
    // Looked up before anything is changed, so if the lookup throws, the current chapter stays as
    // it was.
    Chapter& record = Chapters().at(chapter);
    currentChapter = chapter;
    NoteLastPlayChapter(chapter);
    if (chapter == CHAPTERCOUNT) {
        // The last chapter starts from its first level each time, while the others resume at the
        // level in their record.
        record.currentLevel = 1;
    }
    LoadCurrentLevel();
}

void GameManager::LoadNextLevel() {
    if (HasNextLevel()) {
        StopSound();
        LoadCurrentLevel();
    }
}

void GameManager::LoadCurrentLevel() {
    currentScene = SceneType::Level;
    // The line must be ready before LoadScene starts the cover that shows it. The scene type is
    // set first too, since the cover picks the chapter card by it.
    SetChapterText(false);
    LoadScene(PlayedChapter().SceneName(), true, false);
    ReportMissionBegin(PlayedChapter().SceneName());
}

void GameManager::LoadNextLevelDirectly() {
    if (HasNextLevel()) {
        currentScene = SceneType::Level;
        LoadSceneDirectly(PlayedChapter().SceneName());
        // Started after the load, as it looks for the opening performance in the new scene. There
        // is no cover here, and the sound is not stopped as in LoadNextLevel.
        Start(OpenLevelDirectly());
        ReportMissionBegin(PlayedChapter().SceneName());
    }
}

// To be asked after PassLevel has moved the record on. A chapter still at level 1 is refused like
// one that has wrapped round.
bool GameManager::HasNextLevel() {
    if (!currentChapter) {
        base::LogError("没有活动的章节！");
        return false;
    }
    // Passing a chapter's last level has led back to its first.
    if (PlayedChapter().currentLevel == 1) {
        base::LogError("已经是章节的最后一关！");
        return false;
    }
    return true;
}

void GameManager::EnterPerformance() {
    currentChapter.reset();
    NoteLastPlayChapter(0);
    StopSound();
    currentScene = SceneType::Perfromance;
    LoadScene("DNA", true, false);
}

void GameManager::LoadStrangeDoor(int number) {
    constexpr std::array scenes{"异门One", "异门Two", "异门Three"};
    // Doors count from 1, so 3 gives the last name and 4 is refused, with currentScene unchanged.
    if (number < 1 || number > std::ssize(scenes)) {
        base::LogError("异门标号错误！");
        return;
    }
    // The current chapter is kept, unlike in EnterPerformance: IsAtChapter still answers for it,
    // though IsInChapter is false.
    currentScene = SceneType::StrangeDoor;
    LoadScene(scenes[number - 1], false, false);
}

void GameManager::LoadEnding() {
    NoteLastPlayChapter(0);
    LoadSceneDirectly(std::string(EndingScene));
    // Has to follow the load call, which sets the isInEnding that ShowUI reads.
    ShowUI();  // which shows no control there, and leaves the back key its pause
}

void GameManager::LoadLoginScene() {
    // Makes the next covered load of the main menu count as the first again; CoverForLoad then
    // shows the loading figure.
    fisrtLoadMainMenu = false;
    LoadSceneDirectly("LoginScene");
}

void GameManager::LoadScene(std::string scene, bool async, bool isQuiet) {
    isInEnding = scene == EndingScene;
    Start(LoadSceneCoroutine(std::move(scene), async, isQuiet));
}

void GameManager::LoadSceneDirectly(std::string scene) {
    isInEnding = scene == EndingScene;
    // Goes by currentScene, so callers set that before they come here.
    ChooseClipSet();
    The<Scenes>().Load(std::move(scene));
}

void GameManager::NoteLastPlayChapter(int chapter) {
    // A save that fails is logged, and must not strand the player in the door.
    Guarded(this, [&] { SetLastPlayChapter(chapter); });
}

}  // namespace shell

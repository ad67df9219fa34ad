#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "replay/command.h"
#include "replay/driver.h"
#include "shell/audio/audio_manager.h"
#include "shell/audio/audio_player.h"
#include "shell/flow/game_manager.h"
#include "shell/flow/start_up.h"
#include "world/performance/start_performance.h"

namespace replay {
namespace {

using shell::GameManager;
using SceneType = GameManager::SceneType;

/// Where the player is in the game while a scene runs.
struct Place {
    SceneType kind = SceneType::StartScene;
    int passedChapters = 0;
    std::optional<int> chapter;
    int level = 1;
};

/// Absent for a scene that is none of the game's.
std::optional<Place> PlaceOf(const std::string& scene) {
    static const std::map<std::string, Place> places{
        {"LoginScene", {}},
        {"MainMenu", {SceneType::MainMenu}},
        {"ChooseLevel", {SceneType::ChooseLevel, 1}},
        {"异门One", {SceneType::StrangeDoor, 3, 3}},
        {"异门Two", {SceneType::StrangeDoor, 6, 6}},
        {"异门Three", {SceneType::StrangeDoor, 8, 8}},
        {"DNA", {SceneType::Perfromance, 9}},
        {"片尾", {SceneType::Perfromance, 9}},
    };
    for (const auto& [chapter, levelCount] : shell::Chapter::ChapterLevelCountMap()) {
        for (int level = 1; level <= levelCount; ++level) {
            if (scene == shell::Chapter{chapter, level}.SceneName()) {
                return Place{SceneType::Level, chapter - 1, chapter, level};
            }
        }
    }
    return places.contains(scene) ? std::optional(places.at(scene)) : std::nullopt;
}

/// The managers are up once their files are loaded and their first requests answered, as they
/// would be by the time that the game had led to any scene. A server that keeps silent is given
/// ten seconds.
GameManager& BringUpManagers(Driver& driver) {
    engine::Instantiate("Prefab/Managers");
    do {
        driver.Step();
    } while (!GameManager::Instance->localizationManager);
    for (int frame = 0; frame < 10 * Driver::FramesPerSecond && driver.IsAwaitingAnswers();
         ++frame) {
        driver.Step();
    }
    return *GameManager::Instance;
}

/// Progress that the save already holds beyond this place is kept.
void MoveTo(const Place& place, GameManager& game) {
    game.currentScene = place.kind;
    game.SetCurrentChapter(place.chapter);
    game.saveFile.passedChapter = std::max(game.PassedChapter(), place.passedChapters);
    if (place.chapter) {
        game.CurrentChapter()->currentLevel = place.level;
        game.saveFile.lastPlayChapter = *place.chapter;
    }
    if (place.kind != SceneType::StartScene) {
        game.ShowUI();
    }
}

/// A walkthrough that is part of a longer run begins when the game has led to its scene.
void AwaitScene(Driver& driver, const std::string& scene) {
    driver.RunScript("until scene == " + scene + "\nuntil GameManager.IsLoading == false",
                     std::filesystem::path(driver.CurrentScript()));
}

void SkipOpening(Driver& driver) {
    if (const auto opening =
            engine::The<engine::Scenes>().FindComponent<world::StartPerformance>()) {
        opening->SkipLevelPerformance();
        driver.Step();
    }
}

// start SCENE [as SCENE]
const Command start("start", [](Driver& driver, const Arguments& arguments) {
    const std::string& scene = arguments.Word(0);
    if (driver.IsJoiningRun()) {
        AwaitScene(driver, scene);
        return;
    }
    const bool standsIn = arguments.Count() > 1;
    const std::optional<Place> place = PlaceOf(arguments.Word(standsIn ? 2 : 0));
    if (standsIn && !place) {
        throw std::runtime_error("the game has no scene " + arguments.Word(2));
    }

    driver.SkipLaunch();
    GameManager& game = BringUpManagers(driver);
    if (place) {
        shell::StartPlatformSdk();
        game.LoginSuccssfully = place->kind != SceneType::StartScene;
        MoveTo(*place, game);
    }
    shell::AudioManager::Instance->SetPerformance(game.currentScene == SceneType::Perfromance);
    // The figures are the scene's own, from its loading on: the way there is not part of them.
    driver.Stats() = {};
    game.LoadSceneDirectly(scene);
    driver.Step(2);

    if (!place && engine::The<engine::Scenes>().FindByTag("Player")) {
        MoveTo(*PlaceOf("Level1-1"), game);
    } else if (game.IsInChapter()) {
        shell::AudioPlayer::Instance->PlayChapterBGM(game.CurrentChapter()->chapter);
        SkipOpening(driver);
    }
    driver.Step(driver.GetHands().Hesitation());
});

}  // namespace
}  // namespace replay

#include <GLES3/gl3.h>
#include <gmock/gmock.h>
#include <malloc.h>

#include <sstream>

#include "engine/audio/audio_source.h"
#include "engine/core/screen.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"
#include "replay/driver.h"
#include "shell/flow/game_manager.h"
#include "support/process.h"
#include "support/source_folder.h"
#include "support/temp_folder.h"

namespace {

using engine::The;
using shell::GameManager;

TEST(WholeGame, ANewPlayerGetsFromTheLaunchToTheEndingAndBack) {
    const support::TempFolder home;
    setenv("XDG_DATA_HOME", home.Path().c_str(), true);
    support::Process replay({support::ProgramPath("replay"),
                             support::SourceFolder() / "tests/walkthroughs/whole-game.replay"});
    EXPECT_EQ(replay.Wait(), 0) << replay.Output();
}

/// What a long run could pile up.
struct Holdings {
    double heapBytes = mallinfo2().uordblks;
    int textures = CountTextures();
    size_t soundSources =
        The<engine::Scenes>().FindComponents<engine::AudioSource>(engine::Search::All).size();
    long threads = std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});

    static int CountTextures() {
        int count = 0;
        for (GLuint name = 1; name < 100000; ++name) {
            count += glIsTexture(name);
        }
        return count;
    }
};

/// Visits 25 scenes, playing each at random for 36 seconds and drawing it once.
void PlayRound(replay::Driver& driver) {
    const auto play = [&] {
        driver.RunScript("until GameManager.IsLoading == false\nmash 32", "round");
        The<engine::Graphics>().Capture();
        // A fall may have a respawn under way.
        driver.RunScript("until GameManager.IsLoading == false", "round");
    };
    GameManager& game = *GameManager::Instance;
    game.EnterPerformance();
    play();
    game.LoadEnding();
    play();
    for (const auto& [chapter, levels] : shell::Chapter::ChapterLevelCountMap()) {
        game.Chapters().at(chapter).currentLevel = 1;
        game.LoadChapter(chapter);
        play();
        for (int level = 2; level <= levels; ++level) {
            game.CurrentChapter()->currentLevel = level;
            game.LoadNextLevel();
            play();
        }
    }
    for (int door = 1; door <= 3; ++door) {
        game.LoadStrangeDoor(door);
        play();
    }
    game.LoadChooseLevel(false);
    driver.Wait(36);
    // Which frames of an animation were ever drawn, and so are cached, differs by chance.
    The<engine::Resources>().ReleaseUnused();
    The<engine::Graphics>().Capture();
    driver.Stats() = {};
}

TEST(WholeGame, AnHourOfPlayLeavesAllAsItWasAfterTheFirstRound) {
    // The usual software driver keeps a cache of compiled shaders that grows and shrinks by
    // several megabytes as scenes come and go, which would hide what the game itself holds.
    // The simpler one compiles nothing; a small screen keeps it quick.
    setenv("GALLIUM_DRIVER", "softpipe", true);
    base::SetConsoleLogLevel(base::LogLevel::Error);
    const support::TempFolder home;
    std::ostringstream output;
    replay::Driver driver({.game = {.dataFolder = home.Path()}}, output);
    The<engine::Screen>().ReportSize({320, 180});
    driver.RunScript("start ChooseLevel\ninclude menus/confirm-controls.replay",
                     support::SourceFolder() / "tests/walkthroughs/soak");

    PlayRound(driver);
    const Holdings first;
    // A round takes about a quarter of an hour: how much more than its scenes' 32 s each depends
    // on how often the random input falls and waits for a respawn.
    while (The<engine::Time>().RealNow() < 3600) {
        PlayRound(driver);
    }
    const Holdings last;

    // The allocator's own caches account for less than this.
    EXPECT_LE(last.heapBytes, first.heapBytes + 2e6);
    EXPECT_EQ(last.textures, first.textures);
    EXPECT_EQ(last.soundSources, first.soundSources);
    EXPECT_EQ(last.threads, first.threads);
}

}  // namespace

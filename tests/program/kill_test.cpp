/*
 * Kills the replay program at random moments while it saves over and over, and checks that the
 * next start finds intact progress. The runs of one seed share a data folder, so what one run
 * printed last is what the next is measured against. A last run, left to finish, must clear away
 * the temporary files.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <signal.h>

#include <random>
#include <thread>

#include "base/text.h"
#include "support/process.h"
#include "support/temp_folder.h"

namespace {

// Progress cycles from 1 to 9 and back to 1. It has to stay a single digit, because
// PrintedProgress knows it by its length.
constexpr int Chapters = 9;
constexpr int KillsEach = 25;

/// Prints the progress that it finds, then saves new progress over and over, printing each.
std::string SavingScript() {
    std::string script = "start MainMenu\nprint GameManager.PassedChapter\n";
    for (int save = 0; save < 5000; ++save) {
        script += fmt::format("call GameManager.PassedChapter {}\n", save % Chapters + 1);
        script += "print GameManager.PassedChapter\ncall GameManager.ConfirmedPrivacy true\n";
    }
    return script;
}

std::vector<int> PrintedProgress(const std::string& output) {
    std::vector<int> progress;
    for (const std::string& line : base::SplitLines(output)) {
        // Longer lines, such as log messages, are passed over. A lone character that is not a
        // digit would make `stoi` throw.
        if (line.size() == 1) {
            progress.push_back(std::stoi(line));
        }
    }
    return progress;
}

/// Eight runs side by side make two hundred kills.
class Killed : public testing::TestWithParam<int> {};

TEST_P(Killed, WhileSavingItStartsAgainWithTheOldOrTheNewProgress) {
    const support::TempFolder home;
    setenv("XDG_DATA_HOME", home.Path().c_str(), true);
    const auto script = home.Write("save.replay", SavingScript());
    std::mt19937 random(GetParam());

    int saved = 0;
    for (int kills = 0; kills <= KillsEach; ++kills) {
        support::Process game({support::ProgramPath("replay"), script});
        ASSERT_TRUE(game.AwaitOutput("save\n2\n")) << game.Output();
        // Up to 4999 microseconds, drawn from the seed, so that the kills land at different points
        // of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 5000));
        game.Signal(SIGKILL);
        game.Wait();

        ASSERT_THAT(game.Output(), Not(testing::ContainsRegex("\\[(error|exception)\\]")));
        const std::vector<int> progress = PrintedProgress(game.Output());
        // The kill can fall between a save and its printing, so the next run may be one step
        // ahead: after 4 it finds 4 or 5, after 9 it finds 9 or 1. In the new folder it is 0 or 1.
        ASSERT_THAT(progress.front(), testing::AnyOf(saved, saved % Chapters + 1));
        saved = progress.back();
    }

    // What the cut-off writes left is gone after the next start.
    const auto look =
        home.Write("look.replay", "start MainMenu\nprint GameManager.PassedChapter\n");
    support::Process next({support::ProgramPath("replay"), look});
    ASSERT_EQ(next.Wait(), 0) << next.Output();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home.Path())) {
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Killed, testing::Range(0, 8));

}  // namespace

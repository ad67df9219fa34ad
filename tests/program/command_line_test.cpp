#include <gmock/gmock.h>

#include "support/process.h"
#include "support/temp_folder.h"

namespace {

using support::Process;
using testing::HasSubstr;
using testing::MatchesRegex;

TEST(CommandLine, AnswersHelpAndVersionAndRefusesTheUnknown) {
    const std::tuple<std::string, int, std::string> cases[] = {
        {"--help", 0, "Usage: emberline"},
        {"--version", 0, "emberline 1."},
        {"--fly", 2, "unknown option '--fly'"},
    };
    for (const auto& [option, status, answer] : cases) {
        Process game({support::ProgramPath("emberline"), option});
        EXPECT_EQ(game.Wait(), status);
        EXPECT_THAT(game.Output(), HasSubstr(answer));
    }
}

TEST(CommandLine, ADeploymentFileThatLacksAKeyStopsTheStartWithOneLine) {
    const support::TempFolder folder;
    setenv("XDG_DATA_HOME", folder.Path().c_str(), true);
    setenv("EMBERLINE_DEPLOYMENT", folder.Write("servers.json", "{}").c_str(), true);
    Process game({support::ProgramPath("emberline")});
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_THAT(game.Output(), MatchesRegex("emberline: [^\n]*authUrl[^\n]*\n"));
}

TEST(CommandLine, ReplayPrintsValuesThenItsFiguresAndFailsWithTheLine) {
    const support::TempFolder folder;
    setenv("XDG_DATA_HOME", folder.Path().c_str(), true);
    const auto script =
        folder.Write("try.replay", "start Level1-1\nprint scene\nexpect Player:x > 99");
    Process replay({support::ProgramPath("replay"), script});
    EXPECT_EQ(replay.Wait(), 1);
    EXPECT_THAT(replay.Output(),
                MatchesRegex(".*\nLevel1-1\n.*try.replay:3: .*\nframes=[0-9]+ sim_p50_us=[0-9]+ "
                             "sim_p99_us=[0-9]+ draw_p50_us=[0-9]+ draw_p99_us=[0-9]+ "
                             "load_max_ms=[0-9]+\n.*"));
}

}  // namespace

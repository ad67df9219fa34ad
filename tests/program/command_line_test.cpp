/*
 * Runs the built programs emberline and replay as separate processes and checks their exit status
 * and output. Every run that gets as far as starting the game has XDG_DATA_HOME set to a temporary
 * folder, which keeps it away from the user's own data.
 */
#include <gmock/gmock.h>

#include "support/process.h"
#include "support/temp_folder.h"
#include "support/virtual_display.h"

namespace {

using support::Process;
using testing::HasSubstr;
using testing::MatchesRegex;

TEST(CommandLine, AnswersHelpAndVersionAndRefusesTheUnknown) {
    // An option that is not known ends with status 2, while the failed starts and the failed
    // replay below end with 1.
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
    Process game({"env", "EMBERLINE_DEPLOYMENT=" + folder.Write("servers.json", "{}").string(),
                  support::ProgramPath("emberline")});
    EXPECT_EQ(game.Wait(), 1);
    // The pattern has to match the whole output, so a second line would fail the test, as would a
    // message that does not name the missing key.
    EXPECT_THAT(game.Output(), MatchesRegex("emberline: [^\n]*authUrl[^\n]*\n"));
}

TEST(CommandLine, ADriverWithoutOpenGlEs3StopsTheStartWithWhatToDo) {
    const support::VirtualDisplay display;
    const support::TempFolder folder;
    // The override makes Mesa report OpenGL ES 2.0, and the null driver lets OpenAL work without a
    // sound device.
    Process game({"env", "XDG_DATA_HOME=" + folder.Path().string(), "ALSOFT_DRIVERS=null",
                  "MESA_GLES_VERSION_OVERRIDE=2.0", support::ProgramPath("emberline")});
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_THAT(game.Output(), HasSubstr("emberline: Cannot start OpenGL ES 3.0: install your"));
}

TEST(CommandLine, ReplayPrintsValuesThenItsFiguresAndFailsWithTheLine) {
    const support::TempFolder folder;
    setenv("XDG_DATA_HOME", folder.Path().c_str(), true);
    const auto script =
        folder.Write("try.replay", "start Level1-1\nprint scene\nexpect Player:x > 99");
    Process replay({support::ProgramPath("replay"), script});
    EXPECT_EQ(replay.Wait(), 1);
    EXPECT_THAT(
        replay.Output(),
        MatchesRegex(
            ".*\nLevel1-1\n.*try.replay:3: .*\nframes=[0-9]+ sim_p50_us=[0-9]+ "
            "sim_p99_us=[0-9]+ sim_cpu_p99_us=[0-9]+ draw_p50_us=[0-9]+ draw_p99_us=[0-9]+ "
            "load_max_ms=[0-9]+ waiting_frames=[0-9]+ pushing_frames=[0-9]+ walk_frames=[0-9]+ "
            "walk_from=[0-9]+\n.*"));
}

TEST(CommandLine, ReplayPlaysTheSameRunForTheSameSeed) {
    const auto play = [](const std::string& seed) {
        // A new folder for each run, so nothing that one run saves can change the next.
        const support::TempFolder folder;
        std::string script = "start Level1-2\n";
        for (int round = 0; round < 5; ++round) {
            script += "mash 4\nprint Player:position\nprint ColorManager.colorType\n";
        }
        // The shell discards the error output. The second sh only fills $0, so "$@" begins at env.
        Process replay({"sh", "-c", "exec \"$@\" 2>/dev/null", "sh", "env",
                        "XDG_DATA_HOME=" + folder.Path().string(), support::ProgramPath("replay"),
                        "--seed", seed, folder.Write("mash.replay", script)});
        EXPECT_EQ(replay.Wait(), 0);
        // Cuts the output before the timings, which differ from run to run. The number of frames
        // stays in and is compared too.
        return replay.Output().substr(0, replay.Output().find("sim_p50_us"));
    };
    const std::string run = play("7");
    EXPECT_EQ(play("7"), run);
    // Another seed must change the run, or the equality above would prove nothing about the seed.
    EXPECT_NE(play("8"), run);
}

}  // namespace

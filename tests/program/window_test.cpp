// The two programs as a player runs them: in a real window and in real time.

#include <gmock/gmock.h>

#include "base/files.h"
#include "shell/files/save_manager.h"
#include "support/virtual_display.h"
#include "support/window_driver.h"

namespace {

using support::Process;

struct Program {
    std::string name;
    std::string user;
};

class RealWindow : public testing::TestWithParam<Program> {};

TEST_P(RealWindow, LeadsToTheFirstLevelAndClosesWithNothingLost) {
    const support::VirtualDisplay display;
    const support::TempFolder home;
    setenv("XDG_DATA_HOME", home.Path().c_str(), true);
    // Keeps the test away from the keyring and the speakers of whoever runs it.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null", true);
    setenv("ALSOFT_DRIVERS", "null", true);

    Process game({support::ProgramPath(GetParam().name)});
    support::WindowDriver player(game);
    ASSERT_TRUE(player.LeadToTheFirstLevel()) << game.Output();
    player.AskToClose();

    EXPECT_EQ(game.Wait(), 0) << game.Output();
    EXPECT_THAT(game.Output(), Not(testing::ContainsRegex("\\[(error|exception)\\]")));
    shell::SaveManager saves(base::DataFolder());
    saves.RefreshSavePath(saves.SaveFolderOf(GetParam().user));
    EXPECT_EQ(saves.Load().lastPlayChapter, 1);
}

INSTANTIATE_TEST_SUITE_P(Programs, RealWindow,
                         testing::Values(Program{"emberline", "pelorin__10001"},
                                         Program{"emberline-android", "pelorin__local"}),
                         [](const auto& info) { return info.index == 0 ? "Desktop" : "Android"; });

}  // namespace

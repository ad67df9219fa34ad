// The two programs as a player runs them: in a real window and in real time.

#include <gmock/gmock.h>

#include "base/files.h"
#include "shell/files/save_manager.h"
#include "support/window_driver.h"

namespace {

using support::Process;

struct Program {
    std::string name;
    std::string user;
};

class RealWindow : public testing::TestWithParam<Program> {};

TEST_P(RealWindow, LeadsToTheFirstLevelAndClosesWithNothingLost) {
    const support::DesktopOfItsOwn desktop;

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

// The two programs as a player runs them: in a real window and in real time.

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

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

// A first start asks for full screen, which with no window manager is never carried out. The game
// must go on drawing into the window as it stayed, and reading clicks from it as it stands.
TEST(RealWindowRefusedFullScreen, DrawsTheTitleFillingTheWindowAndTakesClicksWhereTheyFall) {
    const support::DesktopOfItsOwn desktop(1920, 1080);
    Process game({support::ProgramPath("emberline")});
    support::WindowDriver player(game);
    const support::WindowDriver::Place window = player.WindowPlace();
    ASSERT_LT(window.width, 1920);

    ASSERT_TRUE(player.PassThePermissionScene()) << game.Output();
    // The terms card's orange header runs along the window's whole top edge.
    const auto isHeader = [&](int x, int y) {
        const auto [red, green, blue] = desktop.display.At(window.x + x, window.y + y);
        return red > 200 && green < 120 && blue < 100;
    };
    for (int i = 0; i < 100 && !isHeader(10, 10); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(isHeader(10, 10));
    EXPECT_TRUE(isHeader(window.width / 2, 10));
    EXPECT_TRUE(isHeader(window.width - 10, 10));
    EXPECT_FALSE(isHeader(window.width / 2, window.height - 10));

    EXPECT_TRUE(player.PassTheLoginCard()) << game.Output();
    player.AskToClose();
    EXPECT_EQ(game.Wait(), 0) << game.Output();
}

INSTANTIATE_TEST_SUITE_P(Programs, RealWindow,
                         testing::Values(Program{"emberline", "pelorin__10001"},
                                         Program{"emberline-android", "pelorin__local"}),
                         [](const auto& info) { return info.index == 0 ? "Desktop" : "Android"; });

}  // namespace

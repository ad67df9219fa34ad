// The events of a run reach the data service, however the player ends it.

#include <gmock/gmock.h>
#include <signal.h>

#include <thread>

#include "base/text.h"
#include "local_service/local_service.h"
#include "support/loopback_server.h"
#include "support/window_driver.h"

namespace {

using namespace std::literals;

/// How the player ends the run, after entering the first level.
class Ended : public testing::TestWithParam<int> {};

bool EnteredALevel(const base::Json& event) {
    return event["msgType"] == base::Json("role.mission") &&
           event["missionFlag"] == base::Json("enter");
}

TEST_P(Ended, TheEventsNotYetSentArriveAfterTheNextStart) {
    const support::DesktopOfItsOwn desktop;
    const support::TempFolder folder;
    const base::ManualClock clock;
    local_service::LocalService service(folder.Path() / "service", clock);
    support::LoopbackServer servers;
    servers.Forward("*", service.Url());
    // Nothing reaches the data service during the first run.
    servers.Answer("/bisdk/batchpush", "down for the moment", 503);
    // The game is given the address of `servers` in place of the service's own, so its requests
    // pass through there, where one path can be refused and later let through.
    const std::string deployment =
        base::ReplaceAll(service.Deployment().ToJson(), service.Url(), servers.Url());
    setenv("EMBERLINE_DEPLOYMENT", folder.Write("deployment.json", deployment).c_str(), true);

    {
        support::Process game({support::ProgramPath("emberline")});
        support::WindowDriver player(game);
        ASSERT_TRUE(player.LeadToTheFirstLevel()) << game.Output();
        // The parameter is the signal to send, or 0 for closing the window.
        if (GetParam() == SIGTERM) {
            game.Signal(SIGTERM);
        } else {
            player.AskToClose();
        }
        // Zero is expected after SIGTERM too, so the signal has to lead to an orderly end.
        EXPECT_EQ(game.Wait(), 0) << game.Output();
    }
    // This shows that the event was held back, so that its arrival later can be credited to the
    // second run.
    ASSERT_THAT(service.Events(), Not(testing::Contains(testing::Truly(EnteredALevel))));

    // The path is opened before the second start. That run is never led into a level, so an event
    // of entering one must stem from the first.
    servers.Forward("/bisdk/batchpush", service.Url());
    support::Process game({support::ProgramPath("emberline")});
    const support::WindowDriver player(game);
    const auto limit = std::chrono::steady_clock::now() + 1min;
    // The loop ends with the event or after a minute, whichever comes first, so the expectation
    // below has to look again.
    while (std::ranges::none_of(service.Events(), EnteredALevel) &&
           std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_THAT(service.Events(), testing::Contains(testing::Truly(EnteredALevel)));
    player.AskToClose();
    EXPECT_EQ(game.Wait(), 0) << game.Output();
    // The variable belongs to the whole test process and would otherwise reach programs started by
    // later tests.
    unsetenv("EMBERLINE_DEPLOYMENT");
}

INSTANTIATE_TEST_SUITE_P(Ways, Ended, testing::Values(0, SIGTERM), [](const auto& info) {
    return info.param == SIGTERM ? "BySigterm" : "ByClosingTheWindow";
});

}  // namespace

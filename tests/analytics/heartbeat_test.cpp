#include "analytics/client_fixture.h"
#include "analytics/narwen_sdk_timmer.h"

namespace analytics {
namespace {

using testing::ElementsAre;

class Heartbeats : public ClientFixture {
protected:
    Heartbeats() {
        const auto config = NewConfig();
        config->SendIntervalSeconds = 1000;
        NSDK::InitNarwenSDK(config);
    }

    /// Each heartbeat as its time of day and its session, numbered in the order of appearance.
    std::vector<std::string> Beats() {
        std::vector<std::string> beats;
        std::map<std::string, size_t> sessions;
        for (const base::Json& message : FinishAndCollect()) {
            if (message["msgType"] == "device.heartbeat") {
                const auto session = sessions.try_emplace(message["onlineSessionId"].AsString(),
                                                          sessions.size() + 1);
                beats.push_back(fmt::format("{} #{}", message["timestamp"].AsString().substr(11, 8),
                                            session.first->second));
            }
        }
        return beats;
    }

    /// Sleeps that were stopped a moment ago may still be counted, so they are let run out first.
    void LogOutRole() {
        NSDK::OnRoleLogout();
        clock.Advance(1s);
    }
};

TEST_F(Heartbeats, BeatEvery61SecondsWhileARoleIsLoggedIn) {
    NSDK::OnRoleLogin(NewRole("r"));
    Pass(130, 2);
    LogOutRole();
    Pass(99, 1);
    NSDK::OnRoleLogin(NewRole("r"));
    Pass(1, 2);
    EXPECT_THAT(Beats(), ElementsAre("14:05:07 #1", "14:06:08 #1", "14:07:09 #1", "14:08:57 #2"));
}

TEST_F(Heartbeats, OnlyAPauseOfOverAMinuteEndsTheSession) {
    NSDK::OnResume();  // Before any login, this must not cost the session its id.
    NSDK::OnRoleLogin(NewRole("r"));
    Pass(10, 2);
    for (const int pause : {60, 61}) {
        NSDK::OnPause();
        Pass(pause, 2);
        NSDK::OnResume();
        Pass(1, 2);
    }
    EXPECT_THAT(Beats(), ElementsAre("14:05:07 #1", "14:06:18 #1", "14:07:20 #2"));
}

TEST_F(Heartbeats, AnAccountLogoutSilencesThemButKeepsTheSession) {
    NSDK::OnRoleLogin(NewRole("r1"));
    Pass(1, 2);
    NSDK::OnAccountLogout();
    Pass(99, 2);
    NSDK::OnRoleLogin(NewRole("r2"));
    Pass(1, 2);
    EXPECT_THAT(Beats(), ElementsAre("14:05:07 #1", "14:06:48 #1"));
}

TEST(Timmer, AddsUpItsRunningStretches) {
    base::ManualClock clock;
    NarwenSDKTimmer timmer(clock);
    timmer.begin();
    clock.Advance(1500ms);
    EXPECT_EQ(timmer.pause(), 1500);
    clock.Advance(1h);
    timmer.resume();
    clock.Advance(300ms);
    EXPECT_EQ(timmer.resume(), 1800);
    clock.Advance(400ms);
    EXPECT_EQ(timmer.end(), 2200);
    EXPECT_EQ(timmer.end(), 0);
}

}  // namespace
}  // namespace analytics

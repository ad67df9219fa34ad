#include <gmock/gmock.h>

#include "engine/core/application.h"
#include "engine/core/frame_clock.h"
#include "engine/core/screen.h"
#include "support/engine/test_app.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

/// A clock that moves only as the frames say: each frame's work costs a few milliseconds, as a
/// swap that does not wait for the display would, and every sleep wakes a little late, as it
/// does on a busy machine.
class PlayedClock final : public FrameClock {
public:
    double Now() override { return now; }
    void SleepUntil(double seconds) override { now = std::max(now, seconds) + Oversleep; }
    void Spend(double seconds) { now += seconds; }

private:
    static constexpr double Oversleep = 0.0015;
    double now = 1000;
};

/// Counts the frames drawn in a second of the clock, and then ends the run.
class FrameCounter final : public Service {
public:
    explicit FrameCounter(PlayedClock& clock) : clock(clock), end(clock.Now() + 1) {}

    void OnPhase(Phase phase) override {
        if (phase != Phase::Draw) {
            return;
        }
        if (clock.Now() >= end) {
            App().Quit();
            return;
        }
        clock.Spend(DrawCost);
        ++frames;
    }

    int frames = 0;

private:
    static constexpr double DrawCost = 0.003;
    PlayedClock& clock;
    double end;
};

struct Case {
    const char* what;
    int reportedRefreshRate;
    int targetFrameRate;
    bool paused;
    int fewestFrames;
    int mostFrames;
};

void PrintTo(const Case& test, std::ostream* out) {
    *out << test.what;
}

class FramePacing : public testing::TestWithParam<Case> {};

TEST_P(FramePacing, DrawsAtTheRateOfTheDisplayOrTheGame) {
    const Case& test = GetParam();
    support::TestApp app;
    app.LoadScene("- name: Lamp\n");
    Services& services = App().GetServices();
    auto& clock =
        static_cast<PlayedClock&>(services.Provide<FrameClock>(std::make_unique<PlayedClock>()));
    const auto& counter = services.Emplace<FrameCounter>(clock);
    The<Screen>().ReportRefreshRate(test.reportedRefreshRate);
    App().SetTargetFrameRate(test.targetFrameRate);
    App().ReportPause(test.paused);

    App().Run();

    EXPECT_THAT(counter.frames, AllOf(Ge(test.fewestFrames), Le(test.mostFrames)));
}

INSTANTIATE_TEST_SUITE_P(
    Engine, FramePacing,
    testing::Values(Case{"a 60 Hz display", 60, -1, false, 57, 63},
                    Case{"a display that does not know its rate", 0, -1, false, 57, 63},
                    Case{"a 144 Hz display", 144, -1, false, 137, 151},
                    Case{"a rate that the game sets", 60, 30, false, 29, 31},
                    Case{"a paused game", 60, -1, true, 1, 20},
                    Case{"a paused game with a low rate of its own", 60, 10, true, 9, 11}));

TEST(FramePacer, StartsANewBeatAfterAFrameThatOverranInsteadOfABurst) {
    FramePacer pacer;
    EXPECT_DOUBLE_EQ(pacer.Next(10.0, 0.1), 10.1);
    EXPECT_DOUBLE_EQ(pacer.Next(10.15, 0.1), 10.2);   // woke late: the beat holds
    EXPECT_DOUBLE_EQ(pacer.Next(10.75, 0.1), 10.75);  // a long load
    EXPECT_DOUBLE_EQ(pacer.Next(10.8, 0.1), 10.85);
}

}  // namespace
}  // namespace engine

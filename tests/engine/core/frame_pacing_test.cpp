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

/// A display whose swap waits for its next refresh, which tells when a refresh showed no new frame.
/// The beat starts as the first frame ends, so the second frame may come a refresh late; from the
/// third on, none may.
class Refreshes {
public:
    explicit Refreshes(double rate) : period(1 / rate) {}

    /// Waits for the refresh that shows a frame finished at `now`, and returns when that comes.
    double Swap(double now) {
        const auto refresh = static_cast<long>(now / period) + 1;
        if (++swaps > 2 && refresh > last + 1)
            ++repeats;
        last = refresh;
        return static_cast<double>(refresh) * period;
    }

    int repeats = 0;

private:
    double period;
    long last = 0;
    int swaps = 0;
};

/// Counts the frames drawn in some seconds of the clock, and then ends the run. The tenth frame
/// may take 0.3 s, as a load does, and the count then starts again after it.
class FrameCounter final : public Service {
public:
    FrameCounter(PlayedClock& clock, double seconds, Refreshes* display, bool hasLongFrame)
        : clock(clock),
          seconds(seconds),
          end(clock.Now() + seconds),
          display(display),
          hasLongFrame(hasLongFrame) {}

    void OnPhase(Phase phase) override {
        if (phase != Phase::Draw) {
            return;
        }
        if (clock.Now() >= end) {
            App().Quit();
            return;
        }
        clock.Spend(DrawCost);
        if (display)
            clock.Spend(display->Swap(clock.Now()) - clock.Now());
        ++frames;
        if (hasLongFrame && frames == 10) {
            clock.Spend(0.3);
            hasLongFrame = false;
            frames = 0;
            end = clock.Now() + seconds;
        }
    }

    int frames = 0;

private:
    static constexpr double DrawCost = 0.003;
    PlayedClock& clock;
    double seconds;
    double end;
    Refreshes* display;
    bool hasLongFrame;
};

/// A game on the played clock, paced at the rate that a display reports.
struct PacedGame {
    PacedGame(int reportedRefreshRate, double seconds, Refreshes* display = nullptr,
              bool hasLongFrame = false) {
        app.LoadScene("- name: Lamp\n");
        Services& services = App().GetServices();
        auto& clock = static_cast<PlayedClock&>(
            services.Provide<FrameClock>(std::make_unique<PlayedClock>()));
        counter = &services.Emplace<FrameCounter>(clock, seconds, display, hasLongFrame);
        The<Screen>().ReportRefreshRate(reportedRefreshRate);
    }

    support::TestApp app;
    const FrameCounter* counter = nullptr;
};

struct Case {
    const char* what;
    int reportedRefreshRate;
    int targetFrameRate;
    bool paused;
    bool hasLongFrame;
    int fewestFrames;
    int mostFrames;
};

void PrintTo(const Case& test, std::ostream* out) {
    *out << test.what;
}

class FramePacing : public testing::TestWithParam<Case> {};

TEST_P(FramePacing, DrawsAtTheRateOfTheDisplayOrTheGame) {
    const Case& test = GetParam();
    PacedGame game(test.reportedRefreshRate, 1, nullptr, test.hasLongFrame);
    App().SetTargetFrameRate(test.targetFrameRate);
    App().ReportPause(test.paused);

    App().Run();

    EXPECT_THAT(game.counter->frames, AllOf(Ge(test.fewestFrames), Le(test.mostFrames)));
}

INSTANTIATE_TEST_SUITE_P(
    Engine, FramePacing,
    testing::Values(Case{"a 60 Hz display", 60, -1, false, false, 57, 63},
                    Case{"a display that does not know its rate", 0, -1, false, false, 57, 63},
                    Case{"a 144 Hz display", 144, -1, false, false, 137, 151},
                    Case{"a second after a frame of 0.3 s", 60, -1, false, true, 57, 63},
                    Case{"a rate that the game sets", 60, 30, false, false, 29, 31},
                    Case{"a paused game", 60, -1, true, false, 18, 20},
                    Case{"a paused game with a low rate of its own", 60, 10, true, false, 9, 11}));

TEST(FramePacing, AFrameIsNeverShownTwiceWhereTheSwapWaitsForADisplayFasterThanItSays) {
    struct Display {
        double rate;
        int reported;
    };
    for (const Display display : {Display{60.2, 60}, Display{59.94, 60}, Display{144.5, 144}}) {
        SCOPED_TRACE(display.rate);
        constexpr double Seconds = 5;
        Refreshes refreshes(display.rate);
        PacedGame game(display.reported, Seconds, &refreshes);

        App().Run();

        EXPECT_EQ(refreshes.repeats, 0);
        EXPECT_NEAR(game.counter->frames / Seconds, display.rate, 1);
    }
}

TEST(FramePacer, StartsANewBeatAfterAFrameThatOverranInsteadOfABurst) {
    FramePacer pacer;
    EXPECT_DOUBLE_EQ(pacer.Next(10.0, 0.1), 10.1);
    EXPECT_DOUBLE_EQ(pacer.Next(10.15, 0.1), 10.2);   // woke late: the beat holds
    EXPECT_DOUBLE_EQ(pacer.Next(10.75, 0.1), 10.75);  // a long load
    EXPECT_DOUBLE_EQ(pacer.Next(10.8, 0.1), 10.85);
}

}  // namespace
}  // namespace engine

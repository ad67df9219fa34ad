/*
 * Checks how long routines wait, what ends them, and what becomes of their locals and exceptions.
 * Each test starts coroutines on one probe, steps the app frame by frame, and reads how far count
 * has come.
 */
#include <gmock/gmock.h>

#include "engine/scene/probe.h"
#include "support/engine/test_app.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Routines : testing::Test {
    Routines() {
        app.LoadScene("[{name: A, Probe: }]");
        owner = app.Get<Probe>("A");
    }

    Routine CountAfter(Wait wait) {
        co_await wait;
        ++count;
    }

    // The coroutine keeps its parameters until it is destroyed, so the use count of held tells
    // whether a stopped routine was freed.
    Routine CountForever(std::function<void()> afterEach, std::shared_ptr<int> held = {}) {
        while (true) {
            co_await NextFrame();
            ++count;
            afterEach();
            (void)held;
        }
    }

    Routine Nest(int depth, bool fail) {
        if (depth > 0) {
            co_await Nest(depth - 1, fail);
        } else {
            co_await NextFrame();
            if (fail) {
                throw std::runtime_error("deep fault");
            }
        }
        // Each level adds one after the level below returns, so a full run gives depth + 1. An
        // exception skips this at every level.
        ++count;
    }

    int FramesTaken(Wait wait) {
        const RoutineHandle handle = owner->Start(CountAfter(wait));
        int frames = 0;
        // A result of 0 means that the routine finished within Start, and 100 that it was still
        // waiting when the loop gave up.
        for (; !handle.IsDone() && frames < 100; ++frames) {
            app.Step();
        }
        return frames;
    }

    support::TestApp app;
    Ref<Probe> owner;
    int count = 0;
};

TEST_F(Routines, WaitsLastAsLongAsTheySayAndOnlyRealTimeRunsInAPause) {
    EXPECT_EQ(FramesTaken(Frames(3)), 3);
    EXPECT_EQ(FramesTaken(Seconds(0)), 1);
    // Frames last a sixtieth of a second here, so 0.1 seconds take 6.
    EXPECT_EQ(FramesTaken(Seconds(0.1f)), 6);
    EXPECT_EQ(FramesTaken(EndOfFrame()), 1);
    EXPECT_EQ(FramesTaken(Until([] { return true; })), 0);
    EXPECT_LE(FramesTaken(NextPhysicsStep()), 2);

    The<Time>().SetScale(0);
    EXPECT_EQ(FramesTaken(RealSeconds(0.5f)), 30);
    EXPECT_EQ(FramesTaken(Seconds(0.1f)), 100);
    EXPECT_EQ(FramesTaken(NextPhysicsStep()), 100);
}

TEST_F(Routines, OneStartedDuringAFrameWaitsForTheNext) {
    owner->inFrame = [&] { owner->Start(CountAfter(NextFrame())); };
    app.Step();
    // The routine starts inside the frame's callbacks and must not be resumed by that same frame.
    EXPECT_EQ(count, 0);
    app.Step();
    EXPECT_EQ(count, 1);
}

TEST_F(Routines, EndWithTheirOwnerAlsoFromInsideAndFreeWhatTheyHold) {
    RoutineHandle self;
    const std::function<void()> endings[] = {
        [&] { self.Stop(); },
        [&] { owner->StopAllRoutines(); },
        [&] {
            // Switching the node off ends its routines, and switching it on again does not revive
            // them.
            owner->GetNode().SetActive(false);
            owner->GetNode().SetActive(true);
        },
        [&] { owner->GetNode().DestroyNow(); },
    };
    for (const auto& end : endings) {
        count = 0;
        const auto held = std::make_shared<int>();
        self = owner->Start(CountForever(end, held));
        app.Step(3);
        // Three frames pass, but the routine ends itself in the first.
        EXPECT_EQ(count, 1);
        EXPECT_EQ(held.use_count(), 1);
    }
}

TEST_F(Routines, TheirLocalsDieBeforeTheMemoryOfTheirOwner) {
    std::vector<std::string> deaths;
    const auto mortal = [&](std::string name) {
        // A shared_ptr runs its deleter even for a null pointer, so this records when the last
        // copy goes.
        return std::shared_ptr<int>(nullptr, [&, name](int*) { deaths.push_back(name); });
    };
    owner->inFrame = [member = mortal("member")] {};
    owner->Start(CountForever([] {}, mortal("local")));
    owner->GetNode().Destroy();
    app.Step(2);
    EXPECT_THAT(deaths, ElementsAre("local", "member"));
}

TEST_F(Routines, GoOnWhileOnlyTheComponentIsDisabled) {
    owner->Start(CountForever([&] { owner->SetEnabled(false); }));
    app.Step(3);
    // Disabling the component alone, unlike switching off its node, ends nothing.
    EXPECT_EQ(count, 3);
}

TEST_F(Routines, NestedOnesReturnInTheSameFrameAndPassAnExceptionUp) {
    owner->Start(Nest(20000, false));
    app.Step();
    // All 20001 levels return within the one frame that wakes the innermost.
    EXPECT_EQ(count, 20001);

    count = 0;
    owner->Start(Nest(2, true));
    app.Step(2);
    EXPECT_EQ(count, 0);
    EXPECT_THAT(app.log.TakeErrors(), ElementsAre("/A:Probe: deep fault"));
}

}  // namespace
}  // namespace engine

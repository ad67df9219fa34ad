/*
 * Feeds simulated keys, a gamepad and touches to the input system and checks what the game sees
 * after the next frame or physics step.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>

#include "engine/input/simulated_input.h"
#include "engine/scene/probe.h"
#include "support/engine/test_app.h"

namespace engine {
namespace {

void Press(std::string_view name, bool down) {
    SimulateKey(static_cast<Key>(Control::Parse(name)->code), down);
}

TEST(Input, EveryPressReachesAPhysicsStepHoweverShortItOrTheGapBeforeItIs) {
    support::TestApp app;
    app.LoadScene("[{name: A, Probe: }]");
    std::string seen;
    app.Get<Probe>("A")->inStep = [&] { seen += The<Input>().IsHeld("Jump") ? '#' : '.'; };
    const auto stepThrice = [&] {
        // A frame of 1 ms may hold no physics step, so frames are run until three more marks have
        // been added. The end is fixed before the first of them.
        for (const size_t end = seen.size() + 3; seen.size() < end;) {
            App().RunFrame(0.001);
        }
    };

    Press("Space", true);
    Press("Space", false);
    stepThrice();
    Press("Space", true);
    stepThrice();
    Press("Space", false);
    Press("Space", true);
    stepThrice();

    // In groups of three: a press released before any step still shows in one step, a held key
    // shows in all three, and a release followed at once by a press shows as one step of gap.
    EXPECT_EQ(seen, "#..###.##");
}

TEST(Input, OppositeKeysCancelAndAPressShowsInOneFrameOnly) {
    support::TestApp app;
    const Input& input = The<Input>();
    Press("D", true);
    Press("Escape", true);
    app.Step();
    EXPECT_EQ(input.Axis("Horizontal"), 1);
    EXPECT_TRUE(input.WentDown("Cancel"));

    // Left is added while D is still held, so 1 and -1 cancel. Escape was never released, so its
    // second press is no new one.
    Press("Left", true);
    Press("Escape", true);  // the keyboard's repeat
    app.Step();
    EXPECT_EQ(input.Axis("Horizontal"), 0);
    EXPECT_FALSE(input.WentDown(Key::Escape));
}

TEST(Input, AGamepadWorksOncePluggedInHasADeadZoneAndLetsGoWhenPulledOut) {
    support::TestApp app;
    const Input& input = The<Input>();
    // An optional lets the test unplug the pad midway by destroying it.
    std::optional<SimulatedGamepad> pad(std::in_place);
    app.Step();
    // The machine may have gamepads of its own, so the later check is for one fewer and not for
    // none.
    const size_t padCount = input.GamepadNames().size();
    ASSERT_GE(padCount, 1u);

    // A push of 0.2 falls in the dead zone and reads as 0, while 0.8 comes through almost
    // unchanged. The control names the negative half of the stick, hence the minus sign.
    pad->Set(*Control::Parse("pad -leftx"), 0.2f);
    app.Step();
    EXPECT_EQ(input.Axis("Horizontal"), 0);

    pad->Set(*Control::Parse("pad -leftx"), 0.8f);
    pad->Set(*Control::Parse("pad x"), 1);
    app.Step();
    EXPECT_NEAR(input.Axis("Horizontal"), -0.8f, 0.01f);
    EXPECT_TRUE(input.WentDown("Operate"));

    pad.reset();
    app.Step();
    EXPECT_EQ(input.Axis("Horizontal"), 0);
    EXPECT_EQ(input.GamepadNames().size(), padCount - 1);
}

TEST(Input, TheFirstFingerIsThePointerAndASecondKeepsItsOwnNumber) {
    using Kind = PointerInput::Kind;
    support::TestApp app;
    const Pointers& pointer = The<Input>().Pointer();
    // The numbers 70 and 30 are the raw finger ids. The first to touch, not the lowest, becomes
    // the pointer.
    SimulatePointer({Kind::Down, 70, {320, 180}});
    SimulatePointer({Kind::Down, 30, {960, 540}});
    app.Step();
    EXPECT_TRUE(pointer.WentDown());
    EXPECT_EQ(pointer.Position(), Vec2(320, 180));

    SimulatePointer({Kind::Up, 70, {320, 180}});
    SimulatePointer({Kind::Move, 30, {640, 540}});
    app.Step();
    // When the first finger lifts, the second does not take its place: the pointer is no longer
    // held, and the event of finger 30 bears the number 1.
    EXPECT_FALSE(pointer.IsHeld());
    EXPECT_EQ(pointer.Events().back().pointer, 1);
}

}  // namespace
}  // namespace engine

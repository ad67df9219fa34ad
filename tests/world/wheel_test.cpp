/*
 * Tests a wheel with four coloured paddles that turns by quarters and may meet a stone on the way.
 * WheelBeside builds the scene around the given properties of the stone, which decide whether it
 * blocks the black paddle. The tests start a turn, wait for the wheel's own state to change, and
 * then read the angle rounded to whole degrees. A finished turn of 1 from rest reads 270 and an
 * undone one 0, so the final angle tells the two apart.
 */
#include <gmock/gmock.h>

#include "support/game/playtest.h"
#include "world/mechanics/paddle.h"

namespace {

/// In a red zone, a wheel whose top paddle is black, with `obstacle` in that paddle's way.
std::string WheelBeside(std::string_view obstacle) {
    // `obstacle` is pasted into the stone's braces, so it must consist of pairs such as a layer or
    // a tag.
    return R"(
- template: Prefab/Level
- {template: Prefab/Player, at: [-8, -3.5]}
- template: Prefab/CameraRig
- template: Prefab/Layout/Horizontal
- template: Prefab/WheelAudio
  WheelAudio: {StepCount: 3, StartStep: 3}
- name: ColoredPlatforms
  children:
    - {template: Prefab/Wheel, ColoredWheel: {paddleColors: [Red, Black, Red, Red]}}
- {name: Stone, at: [1.5, 1.5], BoxCollider: {Size: [0.5, 0.5]}, )" +
           std::string(obstacle) + "}";
}

constexpr std::string_view Solid = "layer: Ground";
constexpr std::string_view Harmless = "layer: Default";

double Angle(const support::Playtest& game) {
    // Rounding lets the tests compare whole degrees exactly in spite of small errors in the turn.
    return std::round(game.NodeAt("Wheel")->Rotation());
}

bool BlackPaddleLiesFlat(const support::Playtest& game) {
    return game.Get<world::Paddle>("BlackParts/Paddle")->IsHorizontal;
}

TEST(Wheel, TurnsByQuartersAndDropsARequestWhileItIsBusy) {
    support::Playtest game;
    game.StartScene(WheelBeside(Harmless));
    // The second request comes in the middle of the turn. Had it been carried out later, the wheel
    // would rest at 180.
    game.Play("call ColoredWheel.Rotate 1\nwait 0.5\ncall ColoredWheel.Rotate 1\nwait 1");
    EXPECT_EQ(Angle(game), 270);
    EXPECT_TRUE(BlackPaddleLiesFlat(game));

    // The turn before has set the cycle, so this one goes back.
    game.Play("call ColoredWheel.RotateCycle 1\nexpect ColoredWheel.targetRotation == 0\nwait 1");
    EXPECT_EQ(Angle(game), 0);
    EXPECT_FALSE(BlackPaddleLiesFlat(game));
}

TEST(Wheel, ABlockedTurnPausesRewindsAndLeavesAllAsItWas) {
    support::Playtest game;
    game.StartScene(WheelBeside(Solid));
    // Three steps starting from 3 make NextStep wrap round to 1. The rewind later has to bring the
    // sound back to 3 along with the wheel.
    game.Play(R"(
        call ColoredWheel.RotateCycle 1
        call WheelAudio.NextStep
        expect WheelAudio.CurrentStep == 1
        until ColoredWheel.isRewinding == true)");
    const double stuckAt = Angle(game);
    // The stone stops the paddle about 35 degrees into the turn, at 360 - 35 = 325.
    EXPECT_NEAR(stuckAt, 325, 10);
    // isRewinding is already true here, but the wheel still holds its angle for a moment before it
    // goes back.
    game.Play("wait 0.25");
    EXPECT_EQ(Angle(game), stuckAt);

    game.Play(R"(
        until ColoredWheel.isPlaying == false within 1
        expect ColoredWheel.targetRotation == 0
        expect WheelAudio.CurrentStep == 3)");
    EXPECT_EQ(Angle(game), 0);
    EXPECT_FALSE(BlackPaddleLiesFlat(game));

    // With the stone gone, the same call turns to 270. Had the failed turn flipped the cycle, it
    // would have gone the other way.
    game.Play("call Stone:active false\nwait 0.3\ncall ColoredWheel.RotateCycle 1\nwait 1");
    EXPECT_EQ(Angle(game), 270);
}

TEST(Wheel, PassesWhatCannotBlockIt) {
    const struct {
        std::string_view obstacle;
        std::string_view turn;
    } cases[] = {
        {"layer: Ground, tag: WheelIgnore", "call ColoredWheel.Rotate 1"},
        {"layer: Disabled", "call ColoredWheel.Rotate 1"},
        {Solid, "tap jump\ncall ColoredWheel.Rotate 1"},
        {Solid, "call ColoredWheel.ForceRotate 1"},
    };
    for (const auto& [obstacle, turn] : cases) {
        SCOPED_TRACE(testing::Message() << obstacle << "; " << turn);
        support::Playtest game;
        game.StartScene(WheelBeside(obstacle));
        game.Play(turn);
        game.Play("wait 2");
        EXPECT_EQ(Angle(game), 270);
        EXPECT_TRUE(BlackPaddleLiesFlat(game));
    }
}

TEST(Wheel, ComesToRestSquareWhateverInterruptsATurn) {
    // The interruptions are a jump, a death with its return, a pause held for two seconds, and the
    // wheel being switched off and on. The death begins during the turn itself, the others once
    // the rewind has started. All must end at the starting angle, not at the one where the wheel
    // was caught.
    for (const char* interruption : {
             "until ColoredWheel.isRewinding == true\ntap jump",
             "call Player:y -12\nuntil Player.isDeath == true\nuntil Player.isDeath == false",
             "until ColoredWheel.isRewinding == true\ntap cancel\nwait 2\ntap cancel",
             "until ColoredWheel.isRewinding == true\ncall Wheel:active false\n"
             "call Wheel:active true",
         }) {
        SCOPED_TRACE(interruption);
        support::Playtest game;
        game.StartScene(WheelBeside(Solid));
        game.Play("call ColoredWheel.Rotate 1");
        game.Play(interruption);
        game.Play("until ColoredWheel.isPlaying == false within 3");
        EXPECT_EQ(Angle(game), 0);
    }
}

TEST(Wheel, ARefusedTurnDoesNotSkewTheNextKick) {
    support::Playtest game;
    game.StartScene(WheelBeside(Solid));
    // The stone is moved against the paddle first, so the wheel is stuck before any turn begins.
    // Rotate is then refused outright, and the forced turn must still come to exactly 270, with
    // nothing left over from the refusal.
    game.Play(R"(
        call Stone:at [0, 2.1]
        until ColoredWheel.IsStuck == true within 1
        call ColoredWheel.Rotate 1
        expect ColoredWheel.isPlaying == false
        call ColoredWheel.ForceRotate 1
        wait 1)");
    EXPECT_EQ(Angle(game), 270);
}

TEST(Wheel, WrongColoursAreAnErrorThatNamesTheNode) {
    support::Playtest game;
    // The error is expected and has to be allowed before the scene starts, since it is raised
    // while the wheel loads. One colour is given where the other scenes give four.
    game.Play("allow paddleColors");
    game.StartScene("- {template: Prefab/Wheel, name: Odd, ColoredWheel: {paddleColors: [Red]}}");
    EXPECT_THAT(game.log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("/Odd")));
}

}  // namespace

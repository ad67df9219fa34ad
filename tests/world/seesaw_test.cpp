/*
 * Checks how a seesaw swings, what stops it and what it strikes, along with its fading amplitude,
 * its arms and the errors for bad data. A jump changes the colour, and the colour decides which
 * way the seesaw leans: by default 30 degrees in Red and -30 in Black, with the right end up when
 * the angle is positive. So the scripts work the seesaw by tapping jump and waiting for the swing
 * to finish. The two helpers below write the YAML for a seesaw and for a block that may stand in
 * its way.
 */
#include "world/mechanics/seesaws/seesaw.h"

#include <gmock/gmock.h>

#include "engine/physics/box_collider.h"
#include "shell/audio/audio_manager.h"
#include "support/game/playtest.h"
#include "support/game/stage.h"

namespace {

using support::Stage;

/// A seesaw at (6, 2), well away from the figure.
std::string SeesawWith(const std::string& fields) {
    // The fields are pasted into a braced mapping, so an empty string leaves the prefab's own
    // values.
    return "- {template: Prefab/Seesaw, at: [6, 2], Seesaw: {" + fields + "}}\n";
}

/// A small block whose top is at `place`.
std::string BlockAt(const std::string& place) {
    return "- {template: Prefab/Ground, name: Block, at: " + place +
           ", SolidSprite: {Width: 1.4, Height: 0.3}}\n";
}

class Seesaws : public testing::Test {
protected:
    support::Playtest game;
};

TEST_F(Seesaws, AJumpSwingsItOverAndIsHeard) {
    game.StartScene(Stage("[]", SeesawWith("")));
    game.Play("wait 3\nexpect Seesaw.angle == 30\ntap jump");
    EXPECT_TRUE(shell::AudioManager::Instance->IsPlaying("Seesaw_Rotate_Clock"));
    // The swing of 60 degrees passes the level about halfway, at 0.76 s, and must end by 1.21 s.
    game.Play("wait 0.76");
    EXPECT_NEAR(game.Number("Seesaw.angle"), 0, 3);
    game.Play("until Seesaw.angle == -30 within 0.45");
    // `Rotation` is given from 0 to 360, so an angle of -30 reads as 330.
    EXPECT_NEAR(game.NodeAt("Seesaw")->Rotation(), 330, 1e-3);
}

TEST(SeesawRest, DependsOnTheColourAndOnWhatIsInTheWay) {
    // The block in the first case is out of reach. A roof over the right end keeps it from rising
    // above level, whether it starts level or swings back up, and a prop below keeps it from
    // sinking under level. The wedge holds the raised end where it is, so the angle is 30 in both
    // colours.
    const struct {
        const char* what;
        const char* fields;
        const char* block;
        float inRed;
        float inBlack;
    } cases[] = {
        {"free and reversed", "Reverse: true", "[-9, 6]", -30, 30},
        {"a roof over the right end", "SetRotationOnAwake: false", "[10, 3.2]", 0, -30},
        {"a roof stops the swing back", "Reverse: true", "[10.1, 3.2]", -30, 0},
        {"a prop under the right end", "UpStuck: false", "[10.1, 1.6]", 30, 0},
        {"a wedge under the raised end", "", "[9.4, 3]", 30, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a game of its own, since the jump leaves the colour changed.
        support::Playtest game;
        game.StartScene(Stage("[]", SeesawWith(c.fields) + BlockAt(c.block)));
        game.Play("wait 2");
        EXPECT_EQ(game.Number("Seesaw.angle"), c.inRed);
        game.Play("tap jump\nwait 2");
        EXPECT_EQ(game.Number("Seesaw.angle"), c.inBlack);
    }
}

TEST_F(Seesaws, OneKicksTheSolidPaddleThatItStrikesAndNoOther) {
    // A paddle is solid while its colour differs from the zone's. The first jump makes the zone
    // Black, and the seesaw passes the black paddle on its way down. The second makes it Red, and
    // the rising end strikes that paddle.
    game.StartScene(
        Stage("[{template: Prefab/Wheel, at: [11.45, 2], "
              "ColoredWheel: {paddleColors: [Black, Red, Black, Red]}}]",
              SeesawWith("")));
    const engine::Ref<engine::Node> wheel = game.NodeAt("Wheel");
    game.Play("tap jump\nwait 2.5");
    EXPECT_NEAR(wheel->Rotation(), 0, 1e-3) << "the black paddle lets it through";
    game.Play("tap jump\nwait 2.5");
    // A quarter turn clockwise is -90, which reads as 270.
    EXPECT_NEAR(wheel->Rotation(), 270, 1e-3) << "up, and so clockwise";
    game.Play("tap jump\nwait 2.5");
    // The wheel is back where it began, which may read as 0 or as just under 360, so the
    // difference between the angles is compared.
    EXPECT_NEAR(engine::DeltaAngle(wheel->Rotation(), 0), 0, 1e-3) << "down on the red one";
}

TEST_F(Seesaws, ItsAmplitudeChangesGradually) {
    game.StartScene(Stage("[]", SeesawWith("dampTargetAngle: 12")));
    // The limit shrinks over 2 s: halfway it is still above 5 while the swing has already become
    // smaller, and at 2.2 s both are done. It then grows again to `dampTargetAngle`, not to the 30
    // it had at first.
    game.Play(R"(
        call Seesaw.AngleDampToZero 2
        wait 1
        expect Seesaw.maxAngle > 5
        expect Seesaw.angle < 20
        wait 1.2
        expect Seesaw.angle == 0
        call Seesaw.MaxAngleDampToTarget 1
        until Seesaw.angle == 12 within 1.5
    )");
}

TEST_F(Seesaws, AHiddenOneMovesOnlyOnceItHasAppeared) {
    game.StartScene(Stage("[]", SeesawWith("DisappearOnAwake: true")));
    // The jump is made while the seesaw is hidden. At 0.9 s after `Appear` it still leans as it
    // did in Red, and just then has the change of colour to catch up with.
    game.Play(R"(
        tap jump
        expect Seesaw:active == false
        call Seesaw:Seesaw.Appear
        wait 0.9
        expect Seesaw.angle == 30
        until Seesaw.angle == -30 within 1.5
    )");
}

TEST(SeesawData, OutsideWhatItsMotionAllowsIsOneErrorAtItsLine) {
    const struct {
        const char* component;
        const char* complaint;
    } cases[] = {
        {"Seesaw: {maxAngle: -400, rotateSpeed: -5}", "maxAngle: must be 0 to 90, not -400"},
        {"Seesaw: {MaxAngle: 120}", "MaxAngle: must be 0 to 90, not 120"},
        {"Seesaw: {rotateSpeed: 0}", "rotateSpeed: must be at least 1, not 0"},
        {"SeesawSizeController: {length: 1}", "length: must be at least 3, not 1"},
    };
    for (const auto& [component, complaint] : cases) {
        SCOPED_TRACE(component);
        support::Playtest game;
        // The complaint is announced beforehand so that the game expects this error. The first
        // case has two bad fields, but just the first of them may be reported.
        game.Play(std::string("allow ") + complaint);
        game.WriteAsset("Scenes/Test.yaml", Stage("[]", "- template: Prefab/Seesaw\n  " +
                                                            std::string(component) + "\n"));
        game.Play("start Test");
        EXPECT_THAT(game.log.TakeErrors(),
                    testing::ElementsAre(testing::AllOf(testing::HasSubstr("Scenes/Test.yaml:6: "),
                                                        testing::HasSubstr(complaint))));
    }
}

TEST_F(Seesaws, TheArmsStretchBetweenTheCaps) {
    game.StartScene(Stage("[]", "- {template: Prefab/Seesaw, SeesawSizeController: {width: 0.7}}"));
    EXPECT_EQ(game.Get<engine::BoxCollider>("Seesaw")->Size(), engine::Vec2(7, 0.7f));
    // The cap's middle lies half a width inside the end: 7 / 2 - 0.7 / 2 = 3.15. The arm's middle
    // is halfway from the centre to that point, at 1.575.
    EXPECT_FLOAT_EQ(game.NodeAt("spr1")->LocalPosition().x, -3.15f);
    EXPECT_FLOAT_EQ(game.NodeAt("spr4")->LocalPosition().x, 1.575f);
    EXPECT_FLOAT_EQ(game.NodeAt("spr4")->LocalScale().x, 3.5f);
    EXPECT_FLOAT_EQ(game.NodeAt("spr5")->LocalScale().x, 1);
}

}  // namespace

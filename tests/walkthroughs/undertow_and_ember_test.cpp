// What the walkthroughs of chapters 8 and 9 do not pass through: falls, and ways that must not
// work.

#include <gmock/gmock.h>

#include "support/game/playtest.h"
#include "support/game/way.h"

namespace {

constexpr std::string_view JumpOnTheSpot = "tap jump\nuntil Player.IsStand == true\n";

/// Level9-2's walkthrough from the lamp below the pockets up to `line`.
std::string LevelNineTwoFromTheLamp(const std::string& line) {
    const std::string way = support::WayToTheDoor("Level9-2");
    const size_t lamp = way.find("# She waits across the line");
    return way.substr(lamp, way.find(line) - lamp);
}

TEST(UndertowAndEmber, AFallLeavesTheLevelPassable) {
    const struct {
        std::string scene;
        /// The fall comes before this line of the walkthrough.
        std::string line;
        /// What brings the figure from its lamp back onto the walkthrough's way.
        std::string recovery;
    } cases[] = {
        {"Level8-1", "# Into the hole", ""},
        // Reborn under a red sky, the figure turns it black before the well.
        {"Level8-1", "# Under a black sky", std::string(JumpOnTheSpot)},
        {"Level8-1", "# Out of the gap", ""},
        {"Level8-2", "# A black sky", ""},
        {"Level8-2", "# Open the wall", ""},
        {"Level8-2", "# Climb to the upper way",
         std::string(JumpOnTheSpot) + "hold left\nuntil Player:x < 11.6\nwait 0.05\n"},
        {"Level9-1", "# Any leap", ""},
        {"Level9-1", "# Down to the wheel", "hold right\n"},
        {"Level9-1", "# Turn the wheel", "hold right\n"},
        {"Level9-2", "# After her", ""},
        {"Level9-2", "# Up the seesaw", ""},
        {"Level9-2", "# She waits across the line", ""},
        // She has gone on, and the ledges that she stood on now show: the same way leads back.
        {"Level9-2", "# From inside the black pocket", LevelNineTwoFromTheLamp("# From inside")},
        {"Level9-2", "# She stands at the mouth", LevelNineTwoFromTheLamp("# She stands at")},
        {"Level9-2", "# Her last ledges", ""},
    };
    for (const auto& [scene, line, recovery] : cases) {
        SCOPED_TRACE(scene + ": " + line);
        const std::string way = support::WayToTheDoor(scene);
        support::Playtest game;
        game.Play("start " + scene + way.substr(0, way.find(line)));
        game.Play("release left\ncall Player:y -12");
        game.Play(support::AwaitRebirth);
        EXPECT_NO_THROW(game.Play("wait 0.5\n" + recovery + way.substr(way.find(line))));
    }
}

TEST(UndertowAndEmber, AWayHoldsUntilTheHopBeforeIt) {
    const support::SkippedMove moves[] = {
        {"Level8-1", "# Between the walls", "hold left\nwait 2", "expect Player:x > -12.2"},
        {"Level8-2", "# Through the first gate", "hold left\nwait 2", "expect Player:x > -5.9"},
        // The spark for the third stroke of the tide is out of a jump's reach from the first.
        {"Level8-2", "# The tide turns in strokes", "release right\nwait 1.2\ntap jump\nwait 1",
         "expect ColorManager.DividePosition > 0.1"},
        // The leap up to the first pocket's floor shuts it: without a hop there, it is a wall.
        {"Level9-2", "# She waits across the line",
         "hold right\nuntil Player:x > -4.2\ntap jump\nuntil Player.IsStand == true\nwait 2",
         "expect Player:x < 0"},
        // From a black sky the shadow's leap over the root passes above the deep spark.
        {"Level9-1", "# Under the root", "hold right\ntap jump\nuntil Player:x > 84.2\nwait 1.5",
         "expect FarGate:y < 3.7"},
    };
    support::PlayEachWithout(moves);
}

TEST(UndertowAndEmber, TheLongestLeapFromTheWheelFallsShortWithoutTheRing) {
    support::Playtest game;
    game.Play(R"(
        start Level9-1
        call PartingLamp:Checkpoint.Reach
        call Player:at [93.4, 5.1]
        until ColorManager.DividePosition == -1
        call CameraRig:x 108
        call Player:at [108.5, -1]
        call Ring:active false
        wait 1
        hold right
        until Player.IsStand == false
        wait 0.1
        tap jump
        expect ColorManager.colorType == Black
        until Player.isDeath == true within 3
        expect Player:x < 119)");
}

TEST(UndertowAndEmber, ALiftThatLeavesWithoutTheFigureComesBackForIt) {
    const std::string way = support::WayToTheDoor("Level9-1");
    support::Playtest game;
    game.Play("start Level9-1" + way.substr(0, way.find("# Onto the lift")));
    // From a red sky, a leap up through the lift's black half reaches the spark, and falls back.
    game.Play(R"(
        tap jump
        until Player.IsStand == true
        wait 0.1
        hold right
        until Player:x > 87.4
        tap jump
        until Player:x > 88.75
        release right
        until Player.IsStand == true
        expect Player:y < 0.6
        until Lift:y > 4.3 within 3
        hold left
        until Player:x < 86.2
        release left
        until Lift:y < 1.6 within 6)");
    // Back at the foot, it is boarded in black, and left for the ledge from the top.
    EXPECT_NO_THROW(game.Play(R"(
        hold right
        tap jump
        until Player:x > 88
        release right
        until Player.IsStand == true
        until Lift:y > 4.3 within 6
        hold right
        tap jump
        until Player.CanGoRight == false)"));
}

TEST(UndertowAndEmber, AHeadFromBelowDoesNotSendTheFriendOnOutOfTurn) {
    support::Playtest game;
    const std::string way = support::WayToTheDoor("Level9-2");
    game.Play("start Level9-2" + way.substr(0, way.find("# Her last ledges")));
    game.Play(JumpOnTheSpot);
    game.Play("wait 1");
    EXPECT_NEAR(game.Number("PlayerC:x"), game.Number("Fifth:x"), 0.01);
}

TEST(UndertowAndEmber, TheFriendRidesHerRisingLedgeAndItIsTheOnlyWayToTheDoor) {
    const std::string way = support::WayToTheDoor("Level9-2");
    const std::string boarding = "until Seventh:y < 19\n";
    support::Playtest game;
    game.Play("start Level9-2" + way.substr(0, way.find(boarding)));
    // She is carried up and down with it, through both of its ends.
    for (const char* end : {"until Seventh:y > 22.15", "until Seventh:y < 18.45"}) {
        game.Play(end);
        game.Play("wait 0.3");
        EXPECT_NEAR(game.Number("PlayerC:x"), game.Number("Seventh:x"), 0.01) << end;
        EXPECT_NEAR(game.Number("PlayerC:y"), game.Number("Seventh:y") + 0.5, 0.01) << end;
    }
    // From her ledge before it, the one below the door is out of a jump's reach.
    game.Play(std::string(JumpOnTheSpot) + "expect Player:y < 21");
}

TEST(UndertowAndEmber, TappingDoesNotWorkTheShadowThroughARoot) {
    support::Playtest game;
    game.Play("start Level9-1");
    for (int taps = 0; taps < 60; ++taps) {
        game.Play("tap right\nwait 0.05");
    }
    EXPECT_NEAR(game.Number("Player:x"), -3.25, 0.06);
    game.Play("expect PlayerShadow:y < -0.5");
}

}  // namespace

// What the walkthroughs of chapters 6 and 7 do not pass through: falls, and ways that must be shut.

#include <gmock/gmock.h>

#include "support/game/playtest.h"
#include "support/game/way.h"

namespace {

using support::WayToTheDoor;

void FallAndReturn(support::Playtest& game) {
    game.Play("call Player:y -40");
    game.Play(support::AwaitRebirth);
}

TEST(HalvesAndStairs, AFallBeforeAndAfterEachCheckpointLeavesTheLevelPassable) {
    const struct {
        std::string scene;
        /// The walkthrough's comments that follow a checkpoint.
        std::vector<std::string> stops;
    } cases[] = {
        {"Level6-1", {"# Onto the red pocket", "# Through the wall", "# A hop on the high floor"}},
        {"Level6-2", {"# Set the lift off", "# The second lever", "# The braid"}},
        {"Level6-3", {"# From the lamp by the line", "# A leap to the far brick"}},
        {"Level7-1", {"# Into the pill", "# Up to the lever"}},
        {"Level7-2", {"# One leap for the black wall", "# The ride"}},
    };
    for (const auto& [scene, stops] : cases) {
        SCOPED_TRACE(scene);
        const std::string way = WayToTheDoor(scene);
        support::Playtest game;
        game.Play("start " + scene + "\nwait 3");
        FallAndReturn(game);

        size_t played = 0;
        for (const std::string& stop : stops) {
            const size_t next = way.find(stop);
            game.Play(way.substr(played, next - played));
            const double height = game.Number("Player:y");
            FallAndReturn(game);
            EXPECT_NEAR(game.Number("Player:y"), height, 0.3) << stop;
            played = next;
        }
        game.Play(way.substr(played));
    }
}

/// Running right with a jump every `period` seconds, for ten seconds.
std::string JumpsOnABeat(double period) {
    std::string beats = "hold right\n";
    for (double time = 0; time < 10; time += period) {
        beats += "tap jump\nwait " + std::to_string(period - 0.1) + "\n";
    }
    return beats;
}

constexpr const char* kSillShut = "expect TopLamp:Animator.State == Dark";

TEST(HalvesAndStairs, AWayStaysShutToWhoeverSkipsItsMove) {
    const support::SkippedMove moves[] = {
        // Without the hop on the high floor its pocket stays a wall.
        {"Level6-1", "# A hop on the high floor", "hold right\nwait 1.5", "expect Player:x < -2.5"},
        // The sill's pocket lets the figure across only while it meets the line: whoever waits on
        // the sill until it stops, or keeps running off the landing, is left on this side.
        {"Level6-2", "# Off the landing",
         "hold right\nuntil Player:x > -5\ntap jump\nuntil Player:x > -4.1\nrelease right\n"
         "until Player.IsStand == true\nwait 3\nhold right\nwait 1.5",
         "expect Player:x < 0"},
        {"Level6-2", "# Off the landing", "hold right\nuntil Player:x > -5\ntap jump\nwait 2.5",
         "expect Player:x < 0"},
        // Nor does a steady beat of jumps while running right find it.
        {"Level6-2", "# The second lever", "tap operate\n" + JumpsOnABeat(0.45), kSillShut},
        {"Level6-2", "# The second lever", "tap operate\n" + JumpsOnABeat(0.5), kSillShut},
        {"Level6-2", "# The second lever", "tap operate\n" + JumpsOnABeat(0.55), kSillShut},
        // Without the perch's second spark the mirror figure has no top of its tower to walk off,
        // and misses the spark below it.
        {"Level6-3", "# Up onto the perch again",
         "hold right\nuntil Player:x > -11\ntap jump\nuntil Player:x > -7.8\nrelease right\n"
         "until Player.IsStand == true\nhold right\nuntil Player:x > -6.2\ntap jump\n"
         "until Player:x > -1\nrelease right\nuntil Player.IsStand == true\nwait 1.5",
         "expect TopSpark:active == false"},
        // The perch's spark does not come back by itself: only the leap onto the bridge, through
        // the mirror figure's high leap, calls it.
        {"Level6-3", "# Over the bridge, where", "wait 3", "expect LedgeSpark:active == false"},
        // Without the pill at the end of the red brick, the leap from it lands in red, where
        // the red brick beyond does not hold.
        {"Level7-1", "# Fetch the pill",
         "hold right\nuntil Player:x > 12.35\ntap jump\nuntil Player:x > 15.9\nrelease right\n"
         "wait 1.2",
         "expect Player:y < 9"},
        // Walked off, the lever's ledge drops the figure short of the brick below.
        {"Level7-1", "# A leap from the lever's ledge", "hold right\nwait 0.8",
         "expect Player:y < 9"},
        // Past the gap, black stripes do not hold a figure that walks on in black.
        {"Level7-1", "# Over the gap", "hold right\nwait 1.5", "expect Player:y < 10"},
        // Without the spark up to the right, the gate bars the leap to the black brick.
        {"Level7-2", "# Up to the spark",
         "hold left\nuntil Player:x < 4.7\ntap jump\nuntil Player:x < 2.2\nrelease left\n"
         "until Player.IsStand == true\nhold left\nuntil Player:x < 1.7\ntap jump\nwait 1.5",
         "expect Player:y < 2.5"},
        // Until the spark in the sun is taken, the bobbing pill's leap has no brick to land on.
        {"Level7-2", "# Up to the spark in the sun",
         "hold left\nuntil Player:x < -18.95\ntap jump\nuntil Player:x < -22.45\nrelease left\n"
         "until Player.IsStand == true\nhold left\nuntil Player:x < -23.85\ntap jump\nwait 1.5",
         "expect Player:y < 11"},
    };
    support::PlayEachWithout(moves);
}

// A figure that stays on the sill past its pocket is left on this side of the line, where it can
// only fall; the lamp by the second lever brings it back there, so that only the sill is to be done
// again.
TEST(HalvesAndStairs, AMissAtTheSillOfLevel6_2CostsOnlyTheSill) {
    const std::string way = WayToTheDoor("Level6-2");
    const size_t lever = way.find("# The second lever");
    support::Playtest game;
    game.Play("start Level6-2" + way.substr(0, lever));
    game.Play(R"(
        tap operate
        hold right
        until Player:x > -5
        tap jump
        until Player:x > -4.1
        release right
        until Player.IsStand == true
        until Sill:x > 0.4)");
    FallAndReturn(game);
    EXPECT_NEAR(game.Number("Player:y"), 13.1, 0.1);
    game.Play("until Sill:x < -7.3\nwait 0.5");
    game.Play(way.substr(lever));
}

TEST(HalvesAndStairs, TheRespawnOfLevel6_3BringsTheMirrorFigureAlong) {
    support::Playtest game;
    game.Play(R"(
        start Level6-3
        until PlayerB.startMove == false
        call PlayerB:y -300
        wait 3)");
    FallAndReturn(game);
    EXPECT_NEAR(game.Number("PlayerB:x"), 0.8, 0.01);
    EXPECT_NEAR(game.Number("PlayerB:y"), -5, 0.1);
}

TEST(HalvesAndStairs, TheWallOfLevel7_1HoldsUntilTheLeverIsPulled) {
    support::Playtest game;
    const std::string way = WayToTheDoor("Level7-1");
    game.Play("start Level7-1\n" + way.substr(0, way.find("# Into the pill")));
    game.Play(R"(
        call Player:at [31.3, 11.3]
        hold right
        wait 0.5
        tap jump
        wait 1
        tap jump
        wait 1
        expect Player:x < 31.5)");
}

}  // namespace

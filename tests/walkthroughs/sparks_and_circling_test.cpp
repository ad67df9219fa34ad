// The ferry and the pistons of Level2-1, the rings and the last stair of Level2-2, and the two ways
// into Level3-2: with its opening, and without.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <regex>

#include "support/game/playtest.h"
#include "support/game/way.h"

namespace {

using support::WayToTheDoor;

// The figure walks the pistons without stopping, so a jump taken further along is a jump taken
// later, by a frame for each twelfth of a unit. Each one must work at every frame of a tenth of a
// second either way, not only at the ends: a landing that falls between two pistons that are both
// up would fail a little late and pass later still.
TEST(SparksAndCircling, EachJumpOnTheWaveOfLevel2_1HasRoomAllAlongATenthOfASecondEitherWay) {
    const std::string way = WayToTheDoor("Level2-1");
    const size_t pistons = way.find("# Step down onto the first piston");
    ASSERT_NE(pistons, std::string::npos);
    const std::regex jump(R"(until Player:x > ([0-9.]+)\ntap jump)");
    const auto first =
        std::sregex_iterator(way.begin() + static_cast<long>(pistons), way.end(), jump);
    ASSERT_NE(first, std::sregex_iterator());
    for (auto at = first; at != std::sregex_iterator(); ++at) {
        const double x = std::stod((*at)[1]);
        const size_t place = pistons + static_cast<size_t>(at->position(1));
        for (int frames = -6; frames <= 6; ++frames) {
            if (frames == 0) {
                continue;
            }
            SCOPED_TRACE(fmt::format("the jump at {} by {} frames", x, frames));
            std::string shifted = way;
            shifted.replace(place, (*at)[1].length(), fmt::format("{:.3f}", x + frames * 5.0 / 60));
            support::Playtest game;
            EXPECT_NO_THROW(game.Play("start Level2-1" + shifted));
        }
    }
}

// Each gate of Level2-1's ferry sweeps off a figure that misses its move, and a jump on the spot,
// which is the move at the last gate, drops a figure at the red one behind the ferry.
TEST(SparksAndCircling, TheFerryOfLevel2_1DropsAFigureThatMissesAMoveAtAGate) {
    constexpr std::string_view fell = "until Player.isDeath == true within 4";
    const support::SkippedMove moves[] = {
        // Standing still on the red half, into the red gate.
        {"Level2-1", "until Ferry:x > 23\n", "", std::string(fell)},
        // A jump on the spot there instead of the hop forward.
        {"Level2-1", "hold right\ntap jump\nuntil Player.IsStand == true\nuntil Player:x > 28.4",
         "tap jump", std::string(fell)},
        // Standing still on the black half, into the second black gate.
        {"Level2-1", "until Ferry:x > 26.9\n", "", std::string(fell)},
    };
    support::PlayEachWithout(moves);
}

// A ring that is still turning ignores the next signal, and one lost turn leaves the row in a state
// that pairs of turns can never mend. So the rings turn faster than a figure gets from one switch
// to the next, even when it goes as quickly as it can.
TEST(SparksAndCircling, TwoSwitchesOfLevel2_2PulledAtOnceBothTurnTheRingTheyShare) {
    const struct {
        std::string first, second, shared;
        double firstX;
        std::string way;
        int rotation;
    } cases[] = {
        {"NearSwitch", "MiddleSwitch", "SecondRing", 11, "right", 180},
        {"MiddleSwitch", "ThirdSwitch", "ThirdRing", 14, "right", 0},
        {"ThirdSwitch", "FarSwitch", "FourthRing", 17, "right", 180},
        {"FarSwitch", "ThirdSwitch", "FourthRing", 20, "left", 180},
    };
    for (const auto& [first, second, shared, firstX, way, rotation] : cases) {
        SCOPED_TRACE(first + " and " + second);
        support::Playtest game;
        game.Play(fmt::format(R"(
            start Level2-2
            call Player:at [{}, 2.7]
            until {}:Operator.IsReady == true
            tap operate
            hold {}
            until {}:Operator.IsReady == true
            release {}
            tap operate
            wait 1
            expect {}:rotation == {})",
                              firstX, first, way, second, way, shared, rotation));
    }
}

// Lateness that adds up: a late leap through the low spark lands nearer the step that it grows,
// and a late jump from there meets the step's side instead of its top.
TEST(SparksAndCircling, Level2_2IsPassedByAPlayerWhoJumpsATenthOfASecondLateEveryTime) {
    const std::string way = std::regex_replace(
        WayToTheDoor("Level2-2"), std::regex(R"((\n[ \t]*)((tap|hold) jump))"), "$1wait 0.1$1$2");
    ASSERT_THAT(way, testing::HasSubstr("wait 0.1\ntap jump"));
    support::Playtest game;
    game.Play("start Level2-2" + way);
}

// Each tooth of Level3-1 jams its wheel in one colour: the first in red, the second in black.
TEST(SparksAndCircling, TheTeethOfLevel3_1JamTheirWheelsInTheColourThatTheirWaysAvoid) {
    const support::SkippedMove moves[] = {
        // Pulled from the ground in red, without the leap to the ledge's lever.
        {"Level3-1", "# The black paddles pass",
         "hold right\nuntil Player:x > 39.4\nrelease right\n"
         "until JammedSwitch:Operator.IsReady == true\ntap operate\nwait 1.5",
         "expect Jammed:rotation == 0"},
        // Pulled in black, after a hop.
        {"Level3-1", "# The second tooth's wheel",
         "hold right\nuntil Player:x > 48.1\nrelease right\ntap jump\n"
         "until Player.IsStand == true\nuntil StuckSwitch:Operator.IsReady == true\ntap operate\n"
         "wait 1.5",
         "expect Stuck:rotation == 0"},
    };
    support::PlayEachWithout(moves);
}

TEST(SparksAndCircling, TheDoorOfLevel3_1LeadsIntoTheOpeningAndOnToAPassableLevel) {
    support::Playtest game;
    game.Play(R"(
        include Level3-1.replay
        wait 0.2
        hold right
        tap jump
        wait 4
        release right
        expect Player:x == -10
        expect CamerasController.orthographicSize == 3
        expect Regret:active == true
        expect WheelSwitch:active == false)");
    game.Play(WayToTheDoor("Level3-2"));
    game.Play("expect Thoughts:active == false");
}

TEST(SparksAndCircling, Level3_2SkipsItsOpeningAfterAFade) {
    support::Playtest game;
    game.Play(R"(
        start Level3-1
        call Goal.PassLevel
        call GameManagerUtils.LoadNextLevel
        until scene == Level3-2
        until GameManager.IsLoading == false
        expect CamerasController.orthographicSize == 8
        expect Regret:active == false
        expect WheelSwitch:active == true)");
    game.Play(WayToTheDoor("Level3-2"));
}

}  // namespace

// What the walkthroughs of chapters 4 and 5 do not pass through: falls, and the opening of 4-2.

#include <gmock/gmock.h>

#include "support/game/playtest.h"
#include "support/game/way.h"

namespace {

using support::AwaitRebirth;
using support::WayToTheDoor;

// Puts the figure far below the level, so that it dies of the fall, and plays on until it is
// reborn. The wait belongs to the fall: commands played before the rebirth would reach a figure
// that cannot yet act on them.
void Fall(support::Playtest& game) {
    game.Play("call Player:y -12");
    game.Play(AwaitRebirth);
}

// Each case falls twice in one game: once right after the start, before any of the walkthrough is
// played, and once just past a checkpoint. After either fall the rest of the walkthrough must
// still lead to the door.
TEST(TippingAndMeasure, AFallLeavesTheLevelPassable) {
    const struct {
        std::string scene;
        /// The walkthrough is left after this line, just past a checkpoint, for a fall.
        std::string leaveAfter;
        /// What leads from the checkpoint back into the walkthrough.
        std::string recovery;
    } cases[] = {
        {"Level4-1", "until Player:x > 25.5\n",
         "tap jump\nuntil Turn:Seesaw.angle == 30\nhold right\nuntil Player:x > 19.3\ntap jump\n"
         "until Player:x > 25.5"},
        {"Level4-2", "until Player:x > 34.6\n", "hold right\nuntil Player:x > 34.6"},
        {"Level5-1", "until Player:x > 64.7\n",
         "tap jump\nuntil Player.IsStand == true\nhold right\nuntil Player:x > 64.7"},
        {"Level5-2", "until Player:x > 40\n",
         "until Passage:x < 43.8\nhold right\nuntil Player:x > 40"},
        {"Level5-2", "until Player:x > 60\n", "hold right\nuntil Player:x > 60"},
        {"Level5-2", "until Player:x > 86.1\n", "hold right\nuntil Player:x > 86.1"},
        {"Level5-2", "until EmotionPool.DividePosition == 0.25\n",
         "tap jump\nuntil Player.IsStand == true"},
    };
    for (const auto& [scene, leaveAfter, recovery] : cases) {
        SCOPED_TRACE(scene);
        const std::string way = WayToTheDoor(scene);
        ASSERT_THAT(way, testing::HasSubstr(leaveAfter));
        // The index just behind the line, so that the two halves of the walkthrough join with
        // nothing lost or played twice. The assertion above must come first: a failed find returns
        // npos, and adding the 22 characters of "until Player:x > 25.5\n" to it would wrap round
        // to 21.
        const size_t rest = way.find(leaveAfter) + leaveAfter.size();
        support::Playtest game;
        game.Play("start " + scene);
        Fall(game);
        // The walkthrough may be left with the right key held, and the figure would then walk off
        // as soon as it is reborn. A recovery that needs the key presses it again.
        game.Play(way.substr(0, rest) + "release right\nwait 0.5");
        Fall(game);
        // Shows that the rebirth was at a checkpoint further on and not back at the start of the
        // level.
        game.Play("expect Player:x > 9");
        game.Play(recovery);
        game.Play(way.substr(rest));
    }
}

TEST(TippingAndMeasure, TheDoorOfLevel4_1LeadsIntoTheOpeningAndOnToAPassableLevel) {
    support::Playtest game;
    game.Play(R"(
        include Level4-1.replay
        wait 0.2
        hold right
        tap jump
        until Doubt:active == true
        until ColorManager.colorType == Black
        release right
        expect Player:x == -19.5
        expect Clapper:active == false)");
    // Played without a start command, so the opening has to leave the figure where the walkthrough
    // of 4-2 begins.
    game.Play(WayToTheDoor("Level4-2"));
}

// Here the next level is loaded by calls instead of through the door, and the two nodes must be
// the other way round from the test above: Doubt inactive and Clapper active.
TEST(TippingAndMeasure, Level4_2SkipsItsOpeningAfterAFade) {
    support::Playtest game;
    game.Play(R"(
        start Level4-1
        call Goal.PassLevel
        call GameManagerUtils.LoadNextLevel
        until scene == Level4-2
        until GameManager.IsLoading == false
        expect Doubt:active == false
        expect Clapper:active == true)");
    game.Play(WayToTheDoor("Level4-2"));
}

// No key is held at any time, so it is the passage that moves the figure: from 44.8 to beyond 52
// on the way there, and from 51.5 to below 45.3 on the way back. The bounds on y show that it was
// not dropped from its height of -1.4.
TEST(TippingAndMeasure, TheHollowOfLevel5_2SweepsAlongAFigureThatStandsStill) {
    support::Playtest game;
    game.Play(R"(
        start Level5-2
        call Passage:Animator.Play ThereAndBack
        call Player:at [44.8, -1.4]
        until Passage:x > 54
        expect Player:x > 52
        expect Player:y > -1.6
        until Passage:x < 52
        call Player:at [51.5, -1.4]
        until Passage:x < 43.8
        expect Player:x < 45.3
        expect Player:y > -1.6)");
}

TEST(TippingAndMeasure, Level5_2NeedsEachLeverAndTheNearSideOfTheKnob) {
    const struct {
        /// These lines of the walkthrough are played wrongly, and it is left after them.
        std::string lines;
        // Played in place of the lines. A row may cut a command in two, as the first does at ">
        // 0.75": its mistake then has to begin with the missing half.
        std::string mistake;
    } cases[] = {
        {"> 0.75\ntap operate\n", "> 0.75\nhold right"},
        {"tap operate\nwait 0.9\n",
         "call EmotionPoolController.Stop\nwait 4\ncall EmotionPool.DividePosition 0.2\n"
         "hold right\nuntil Player:x > 98.2\ntap jump"},
        {"tap operate\nuntil EmotionPool.DividePosition == 0.25\n",
         "tap jump\nuntil Player.IsStand == true\ncall Player:at [120.4, 1]\n"
         "until Player.CanControl == false\nhold left"},
        {"until Player:x > 120.25\n", "until Player.CanControl == false\nrelease right\nhold left"},
    };
    const std::string way = WayToTheDoor("Level5-2");
    for (const auto& [lines, mistake] : cases) {
        SCOPED_TRACE(lines);
        // Without this, a line no longer in the walkthrough would give npos, and substr would play
        // the whole way to the door before the mistake.
        ASSERT_THAT(way, testing::HasSubstr(lines));
        support::Playtest game;
        // Cuts in front of the lines, unlike the fall test above, which cuts behind its line.
        game.Play("start Level5-2" + way.substr(0, way.find(lines)) + mistake);
        game.Play("until Player.isDeath == true within 4");
    }
}

}  // namespace

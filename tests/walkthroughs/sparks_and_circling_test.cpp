// What the walkthroughs of chapters 2 and 3 do not pass through: falls, and the opening of 3-2.

#include <gmock/gmock.h>

#include "support/game/playtest.h"
#include "support/game/way.h"

namespace {

using support::AwaitRebirth;
using support::WayToTheDoor;

TEST(SparksAndCircling, AFallLeavesTheLevelPassable) {
    const struct {
        std::string scene;
        /// The walkthrough is left here, just past the first checkpoint, for a fall.
        std::string leaveAt;
        /// What brings the colour back to the walkthrough's.
        std::string recovery;
    } cases[] = {
        {"Level2-1", "until Player:x > 16.3", "tap jump\nuntil Player.IsStand == true"},
        {"Level2-2", "until Player:x > 15.5", ""},
        {"Level3-1", "until Player:x > 14\n", "tap jump\nuntil Player.IsStand == true"},
        {"Level3-2", "until Player:x > 14\n", ""},
    };
    for (const auto& [scene, leaveAt, recovery] : cases) {
        SCOPED_TRACE(scene);
        const std::string way = WayToTheDoor(scene);
        support::Playtest game;
        game.Play("start " + scene);

        // No pit lies before the first checkpoint, so the figure is put below the ground.
        game.Play("call Player:y -12");
        game.Play(AwaitRebirth);
        game.Play(way.substr(0, way.find(leaveAt)));

        game.Play("until Player:x > 17\ncall Player:at [18.4, -6]");
        game.Play(AwaitRebirth);
        game.Play("expect Player:x > 10");
        game.Play(recovery);
        game.Play("hold right");
        game.Play(way.substr(way.find(leaveAt)));
    }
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
        expect JawSwitch:active == false)");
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
        expect JawSwitch:active == true)");
    game.Play(WayToTheDoor("Level3-2"));
}

}  // namespace

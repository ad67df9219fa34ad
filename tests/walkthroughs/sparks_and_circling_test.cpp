// The two ways into Level3-2: with its opening, and without.

#include <gmock/gmock.h>

#include "support/game/playtest.h"
#include "support/game/way.h"

namespace {

using support::WayToTheDoor;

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

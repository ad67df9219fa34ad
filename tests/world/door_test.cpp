/*
 * Plays small scenes with doors, checkpoints and the way to the final performance, and checks what
 * becomes of the figure and the scene. Each test builds its scene from YAML and then runs a script
 * against it, in which "until ... within" allows a number of seconds for a state to come about,
 * while "expect" reads it at once. A script runs from top to bottom on one game, so each line
 * starts from the state that the lines before it left.
 */
#include <gmock/gmock.h>

#include "support/game/playtest.h"
#include "support/game/stage.h"

namespace {

using support::Stage;

class Doors : public testing::Test {
protected:
    support::Playtest game;
};

// Next starts inactive and is switched on by the door's OnCloseDoorOver, which lets the script see
// when closing ends: 1.5 s after the figure's turn the door is shut but Next is still off, and it
// must be on within another 0.2 s.
TEST_F(Doors, OneLiftsTheFigureInTurnsItAndShuts) {
    game.StartScene(Stage("[]", R"(
- {name: Next, active: false}
- template: Prefab/ExitDoor
  at: [3, -2.4]
  Goal: {OnCloseDoorOver: "/Next:active true"}
)"));
    game.Play(R"(
        hold right
        until Goal.hadTouched == true
        tap jump
        expect ExitDoor:Animator.State == OpenBlack
        until Player:Animator.State == Idle_SideToFront within 2
        expect Player:x == 3
        expect Player:y > -2.71
        wait 1.5
        expect ExitDoor:Animator.State == Shut
        expect Next:active == false
        until Next:active == true within 0.2
    )");
}

TEST_F(Doors, TheCompanionEntersWithoutTheFigure) {
    game.StartScene(Stage("[]", R"(
- {template: Prefab/GrayDoor, at: [6, -3.2]}
- {name: PlayerC, at: [6, 0], RigidBody: {}, CircleCollider: {Radius: 0.2}}
)"));
    game.Play(R"(
        until GrayDoor:Animator.State == Shut within 4
        wait 1
        expect Player.CanJump == true
        expect Player:SpriteRenderer.Alpha == 1
        expect Player:Animator.State == Idle
    )");
}

TEST_F(Doors, AMidPointGrowsADoorAndKeepsTheControls) {
    game.StartScene(Stage("[]", R"(
- template: Prefab/MidPoint
  at: [3, -3.2]
  MidPoint: {OnCloseDoorOver: "Player:active false"}
)"));
    game.Play(R"(
        hold right
        until MidPoint:Animator.State == MidPoint_CloseDoor within 4
        expect Player:x == 3
        expect Player.CanHorizontalControl == false
        until Player:active == false within 1.1
    )");
}

TEST_F(Doors, AFallLeadsBackToTheLastCheckpointInItsColour) {
    game.StartScene(Stage("[]", R"(
- {template: Prefab/Level, LevelAudio: {chapter: 1}}
- {template: Prefab/Ground, at: [1, -4], SolidSprite: {Width: 10}}
- {template: Prefab/Checkpoint, at: [3, -4], Checkpoint: {RebornColor: Black}}
)"));
    // Right is released before the figure returns, or it would walk away from x 3 as soon as its
    // controls work again.
    game.Play(R"(
        call ColorManager.SetDividePosition -1
        hold right
        until Player:x > 5 within 2
        expect Player.MoveSpeed == 5
        expect Player.CanJump == true
        until Player:y < -8
        release right
        until Player:x == 3 within 3
        until Player.CanHorizontalControl == true within 3
        expect ColorManager.colorType == Black
        until Player.IsStand == true within 1
    )");
}

TEST_F(Doors, AFallWithoutARebornPointLoadsTheLevelAgain) {
    game.StartScene(Stage("[]", "- LevelManager:"));
    // The divide is put at -1 by hand first, so a reading of -0.5 shows that it was set anew.
    game.Play(R"(
        call ColorManager.SetDividePosition -1
        until ColorManager.DividePosition == -0.5 within 5
        until Player.CanHorizontalControl == true within 5
    )");
}

TEST_F(Doors, AChapterDoorLoadsItsChapter) {
    game.StartScene(
        Stage("[]", "- {template: Prefab/ChapterDoor, at: [2, -3.2], Goal: {Chapter: 1}}"));
    game.Play("hold right\nuntil scene == Level1-1 within 8");
}

TEST_F(Doors, ThoseToTheFinalPerformanceWaitForTheLastChapter) {
    game.WriteAsset("Scenes/Doors.yaml", Stage("[]", R"(
- {name: Sign, EnterPerformanceGoal: {}}
- {name: Way, at: [8, -3], BoxCollider: {IsTrigger: true}, PerformanceDoor: {}}
)"));
    game.WriteAsset("Scenes/DNA.yaml", "- name: Stage");
    game.Play("start Doors as Level9-2\nexpect Sign:active == false\nexpect Way:active == false");
    // The two written scenes must outlast the restart, because the second script starts Doors
    // without writing it again.
    game.Restart();
    game.Play(R"(
        start Doors as DNA
        expect Sign:active == true
        hold right
        until Player:x > 15 within 4
        until scene == DNA within 3
    )");
}

}  // namespace

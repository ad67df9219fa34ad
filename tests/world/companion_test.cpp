/*
 * Checks the figures that accompany the player: the mirror figure, the shadow, the friend, the
 * double, and the monster with its trail of ghosts. Most tests move only the player and then
 * compare the companion's position, sprite or animator state with the player's. Jumps matter twice
 * over, since each one also swaps the world's colour; a second jump in the same test therefore
 * starts from the other colour. Two helpers carry the measuring: ReachOfJump steps the game frame
 * by frame to find the peak, and Ghosts collects the trail's sprites.
 */
#include <gmock/gmock.h>

#include "engine/render/sprite_renderer.h"
#include "support/game/playtest.h"
#include "support/game/stage.h"

namespace {

using engine::SpriteRenderer;
using support::Stage;

class Companions : public testing::Test {
protected:
    /// How far from its starting height the node gets during one jump of the player.
    double ReachOfJump(const std::string& node) {
        const double start = game.Number(node + ":y");
        double reach = 0;
        game.Play("tap jump");
        // Reads the height after every frame, because the peak would be missed by looking once
        // after a fixed wait. The distance is taken without its sign, so it serves the shadow's
        // downward jumps too.
        for (int frame = 0; frame < 90; ++frame) {
            game.GetDriver().Step();
            reach = std::max(reach, std::abs(game.Number(node + ":y") - start));
        }
        return reach;
    }

    // Filters by node name and keeps the order in which the scene hands the sprites out. The trail
    // tests take the index in this list as the ghost's place in the trail, so that order must not
    // change.
    std::vector<engine::Ref<SpriteRenderer>> Ghosts() const {
        auto sprites = engine::The<engine::Scenes>().FindComponents<SpriteRenderer>();
        std::erase_if(sprites, [](auto& one) { return one->GetNode().Name() != "MonsterGhost"; });
        return sprites;
    }

    support::Playtest game;
};

// With the centre at 2, opposite the player means x = 2 × 2 - Player:x, which is 4 while the
// player stands at 0. Starting at 10, the figure has 6 units to walk in.
const std::string Mirror =
    "- {template: Prefab/Companion/Mirror, at: [10, -3.5], PlayerB: {CentrePosition: 2}}";

TEST_F(Companions, TheMirrorFigureWalksInAndThenKeepsOpposite) {
    game.StartScene(Stage("[]", Mirror));
    game.Play(R"(
        expect PlayerB:active == false
        call PlayerB:PlayerB.Appear
        tap jump
        wait 0.5)");
    // Halfway in after 0.5 s: 3 of the 6 units are done. The player's jump during the walk must
    // not lift it.
    EXPECT_NEAR(game.Number("PlayerB:x"), 7, 0.15);
    EXPECT_NEAR(game.Number("PlayerB:y"), -3.5, 0.05) << "it must not fly off while walking in";

    game.Play(R"(
        until PlayerB.startMove == false
        hold right
        until Player:x > 5
        release right
        wait 0.3
        expect PlayerB:Animator.State == Idle)");
    // The centre of 2 gives 4 - x; with the player just past 5 the figure is a little left of -1.
    // It moves against the player, hence the flipped scale.
    EXPECT_NEAR(game.Number("PlayerB:x"), 4 - game.Number("Player:x"), 0.01);
    EXPECT_EQ(game.NodeAt("PlayerB")->LocalScale().x, -1);
}

TEST_F(Companions, TheMirrorFigureLeapsLowOutOfRedAndHighOutOfBlack) {
    game.StartScene(Stage("[]", Mirror));
    // Until startMove ends, the figure does not follow jumps, so measuring earlier would find no
    // height at all. The first jump then leaves red and the second leaves black, which makes the
    // order of the two checks fixed.
    game.Play("call PlayerB:PlayerB.Appear\nuntil PlayerB.startMove == false");
    // 7² / (2 × 17.5) below the player; 13² / (2 × 25) above, where it takes the player's pull.
    EXPECT_NEAR(ReachOfJump("PlayerB"), 1.4, 0.15);
    EXPECT_NEAR(ReachOfJump("PlayerB"), 3.38, 0.2);
}

TEST_F(Companions, TheShadowJumpsDownwardsAndHoldsThePlayerAtItsOwnWall) {
    game.StartScene(Stage("[]", R"(
- {template: Prefab/Companion/Shadow, at: [0, -4.6]}
- {name: Root, at: [4, -5], layer: Ground, BoxCollider: {Size: [1, 1.5]}}
)"));
    game.Play("wait 0.3");
    EXPECT_NEAR(ReachOfJump("PlayerShadow"), 2.6, 0.2);
    EXPECT_NEAR(ReachOfJump("PlayerShadow"), 1.4, 0.15);

    // Root reaches from -5.75 up to -4.25 and stays below the line at -4 the player walks on, so
    // only the shadow can run into it. Its left face is at 4 - 0.5 = 3.5, and the shadow's half
    // width of about 0.25 stops both at 3.25. Walking back must still work, so the wall may block
    // one direction only.
    game.Play("hold right\nwait 3");
    EXPECT_NEAR(game.Number("Player:x"), 3.25, 0.15);
    EXPECT_EQ(game.Get<SpriteRenderer>("PlayerShadow")->GetSprite(),
              game.Get<SpriteRenderer>("Player")->GetSprite());
    game.Play("release right\nhold left\nuntil Player:x < 0 within 1");
}

TEST_F(Companions, TheShadowSetsOffTheSparksOnItsOwnLayerAndTheFigureDoesNot) {
    // Side by side in the shadow's way down, and on its own layer in the figure's way.
    game.StartScene(Stage("[]", R"(
- {template: Prefab/Companion/Shadow, at: [0, -4.6]}
- {template: Prefab/Spark, name: Its, layer: Shadow, at: [-0.3, -6.6]}
- {template: Prefab/Spark, name: Figures, at: [0.3, -6.6]}
- {template: Prefab/Spark, name: Beside, layer: Shadow, at: [3, -3.2]}
)"));
    // The shadow dives about 2.6 from -4.6, to -7.2, and so passes both sparks at -6.6; only the
    // one on its layer may go off. The walk to x = 4 then takes the figure through Beside, which
    // has to survive.
    game.Play(R"(
        wait 0.3
        tap jump
        wait 1.5
        expect Its:exists == false
        expect Figures:exists == true
        hold right
        until Player:x > 4
        wait 1
        expect Beside:exists == true)");
}

TEST_F(Companions, TheFriendIsUnseenInBlackAndJumpsOnCue) {
    game.StartScene(Stage("[]", R"(
- {template: Prefab/Companion/Friend, at: [3, -3.5]}
- {name: Mark, at: [7, -1.5]}
)"));
    // The two jumps take different things from the mark. JumpTo lands at the mark's x but at the
    // friend's old height, -3.5. For JumpTo2 the mark is moved to x = 9, and the friend still ends
    // at 7, now at the mark's height of -1.5. The colour is grey from the middle on, so the alpha
    // of 0 at the end can only come from the fade and not from black.
    game.Play(R"(
        call PlayerC.Appear 0.5
        until PlayerC.Active == true within 0.6
        tap jump
        expect PlayerC:SpriteRenderer.Alpha == 0
        call ColorManager.SetGrey 0
        wait 0.05
        expect PlayerC:SpriteRenderer.Alpha == 1

        call PlayerC.JumpTo /Mark
        wait 0.5
        expect PlayerC:y > -2.05
        wait 0.8
        expect PlayerC:x == 7
        expect PlayerC:y == -3.5
        expect PlayerC:Animator.State == Idle

        call Mark:x 9
        call PlayerC.JumpTo2 /Mark
        wait 0.78
        expect PlayerC:y > -0.55
        wait 0.3
        expect PlayerC:x == 7
        expect PlayerC:y == -1.5

        call PlayerC.Active false
        call PlayerC.FadeOut 0.2
        wait 0.4
        expect PlayerC:SpriteRenderer.Alpha == 0)");
}

TEST_F(Companions, TheDoubleAndTheMonsterWalkAlongAndTheMonsterChangesOnlyWhenItMay) {
    game.StartScene(Stage("[]", R"(
- {template: Prefab/Companion/Double}
- name: Monster
  MonsterController: {MonsterAnimator: ., PlayerAnimator: /Player}
  Animator:
    Controller:
      Parameters: {IsMoving: false, CtoActor: trigger}
      States:
        Still: {Transitions: {To: Walk, When: IsMoving}}
        Walk: {Transitions: {To: Person, When: CtoActor}}
        Person: {}
)"));
    // The change is asked for before it is allowed. The monster must go on walking until
    // CanMorphActor is set, and then change without being asked again.
    game.Play(R"(
        call MonsterController.MorphToCharactor
        hold right
        wait 0.5
        expect PlayerD:Animator.State == Walk
        expect Monster:Animator.State == Walk
        call MonsterController.CanMorphActor 1
        until Monster:Animator.State == Person within 0.1)");
}

TEST_F(Companions, TheTrailSpreadsTheRecentFramesOverItsGhostsAndRenewsTheOldest) {
    game.StartScene(Stage("[]", R"(
- name: Monster
  SpriteRenderer: {Sprite: Sprite/Figure/Walk_0, SortingOrder: 8}
  MonsterGhost: {GhostNum: 4, GhostDuration: 0.5, GhostAlpha: 0.4, player: /Player}
- {name: Person, SpriteRenderer: {Sprite: Sprite/Circle}}
)"));
    // Eight different frames are shown for 0.2 s each and remembered, the first already set by the
    // scene. They are what the ghosts are compared with later.
    std::vector frames{game.Get<SpriteRenderer>("Monster")->GetSprite()};
    for (int i = 1; i < 8; ++i) {
        game.Play("call Monster:SpriteRenderer.Sprite Sprite/Figure/Walk_" + std::to_string(i));
        game.Play("wait 0.2");
        frames.push_back(game.Get<SpriteRenderer>("Monster")->GetSprite());
    }
    // The ghosts exist after 1.4 s but show nothing yet.
    EXPECT_EQ(Ghosts().at(0)->GetSprite(), nullptr);

    game.Play("call Monster:x 5\nwait 0.85");
    ASSERT_EQ(Ghosts().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        // Four ghosts share eight frames, so they take every second one: 0, 2, 4 and 6. Only the
        // last was recorded after the monster moved to x = 5; the others stay where it was at the
        // time.
        EXPECT_EQ(Ghosts()[i]->GetSprite(), frames[2 * i]) << i;
        EXPECT_EQ(Ghosts()[i]->GetNode().Position().x, i == 3 ? 5 : 0) << i;
    }
    EXPECT_NEAR(Ghosts()[0]->Alpha(), 0.2, 0.06);
    // One below the monster's own 8, so the trail is drawn behind it.
    EXPECT_EQ(Ghosts()[3]->SortingOrder, 7);

    // Switching the renderer leaves the ghosts already shown as they are. The oldest keeps frame 0
    // for another 1.9 s and takes the new sprite only when its turn to be renewed comes, within
    // the next 0.2 s.
    game.Play("call MonsterGhost.SwitchRenderer /Person\nwait 1.9");
    EXPECT_EQ(Ghosts()[0]->GetSprite(), frames[0]);
    game.Play("wait 0.2");
    EXPECT_EQ(Ghosts()[0]->GetSprite(), game.Get<SpriteRenderer>("Person")->GetSprite());
}

TEST_F(Companions, ATrailWithoutGhostsOrTimeDoesNoHarm) {
    game.StartScene(Stage("[]", R"(
- {template: Prefab/Figure, MonsterGhost: {GhostNum: 0, GhostDuration: 0.1, player: /Player}}
- {template: Prefab/Figure, MonsterGhost: {GhostNum: 2, GhostAlpha: 1, player: /Player}}
)"));
    game.Play("wait 0.5");
    // Both belong to the second trail, whose duration is left out; the first asks for 0 ghosts and
    // adds none.
    EXPECT_EQ(Ghosts().size(), 2u);
}

}  // namespace

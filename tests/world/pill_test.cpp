/*
 * Plays short scenes of pills, balls, a gathering round and a dipping brick, and checks what the
 * figure's place or a scripted call does to them. Each test builds its scene from YAML, drives it
 * by scripts given to `Play`, and then reads nodes and components in between. Game time runs on
 * from one `Play` to the next, so the waits in a test add up and its steps can't be reordered.
 * Handles from `Get` and `NodeAt` are fetched once and read again after later scripts. The figure
 * starts near (0, -3.5), and the expected directions and distances are worked out from there.
 */
#include <gmock/gmock.h>

#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "support/game/playtest.h"
#include "support/game/stage.h"
#include "world/mechanics/pills/pill_sound_manager.h"
#include "world/mechanics/shake_manager.h"

namespace {

using engine::RigidBody;
using engine::SpriteRenderer;
using support::Stage;

class Pills : public testing::Test {
protected:
    support::Playtest game;
};

TEST_F(Pills, AGroupHangsUntilDroppedIsPoundedAwayAndVanishes) {
    game.StartScene(Stage("[]", R"(
- name: Heap
  PillManager:
  children:
    - {template: Prefab/Pills/Pill, name: Right, at: [3, 0.5], Pill: {DropOnAwake: false}}
    - {template: Prefab/Pills/Pill, name: Left, at: [-4, -0.5], Pill: {DropOnAwake: false}}
)"));
    const auto right = game.Get<RigidBody>("Heap/Right");
    const auto left = game.Get<RigidBody>("Heap/Left");
    game.Play("wait 0.5\nexpect Heap/Right:y == 0.5");

    // Seen from the figure they lie at (3, 4) and (-4, 3).
    game.Play("call PillManager.Pound 10");
    // The push is at right angles to the line from the figure, on the side that points up, and as
    // long as the strength. For Right, (3, 4) has length 5 and turns to (-4, 3), which at strength
    // 10 is (-8, 6). For Left, (-4, 3) turns the other way to (3, 4), giving (6, 8).
    EXPECT_LT(glm::distance(right->Velocity, engine::Vec2(-8, 6)), 0.1f);
    EXPECT_LT(glm::distance(left->Velocity, engine::Vec2(6, 8)), 0.1f);

    game.Play("call PillManager.Pound 0\ncall PillManager.Drop\nwait 0.1");
    // The spin may go either way, so its size alone is checked.
    EXPECT_GT(std::abs(right->AngularVelocity), 10);
    // Left must last 1.9 s after its call and be gone by 2.1 s. The group call then comes when one
    // of its children is already destroyed, and must still remove Right.
    game.Play(R"(
        until Heap/Right:y < -3.3 within 1
        call Heap/Left:Pill.Disappear
        wait 1.9
        expect Heap/Left:exists == true
        until Heap/Left:exists == false within 0.2
        call PillManager.Disappear
        until Heap/Right:exists == false within 2.1)");
}

TEST_F(Pills, OneGivesWayOnlyWhileTheFigureIsAboveItAndNear) {
    // With no gravity the pills stay where they are put unless something pushes them. Measured
    // from the figure, Under is at (-1, -1), below and about 1.4 away; Over is at (0.8, 1), just
    // as near but above; Far is at (2, -1.5), below but 2.5 away. So Over and Far each fail one of
    // the two conditions.
    game.StartScene(Stage("[]", R"(
- {template: Prefab/Pills/Pill, name: Under, at: [-1, -4.5], Pill: &shy {ExcludeByPlayer: true}, RigidBody: &afloat {GravityScale: 0}}
- {template: Prefab/Pills/Pill, name: Over, at: [0.8, -2.5], Pill: *shy, RigidBody: *afloat}
- {template: Prefab/Pills/Pill, name: Far, at: [2, -5], Pill: *shy, RigidBody: *afloat}
)"));
    game.Play("wait 0.5");
    EXPECT_LT(game.Number("Under:x"), -1.3);
    EXPECT_NEAR(game.Number("Over:x"), 0.8, 0.01);
    EXPECT_NEAR(game.Number("Far:x"), 2, 0.01);
}

TEST_F(Pills, APileRattlesOnceInItsSoundTimeAndNotWithoutAManager) {
    game.StartScene(Stage("[]", R"(
- name: Pile
  at: [0, -3.8]
  PillSound:
  children:
    - {name: Top, layer: Ground, BoxCollider: {Size: [3, 0.4]}}
- {name: Manager, active: false, PillSoundManager: {SoundTime: 2}}
- {name: SpareManager, active: false, PillSoundManager: {}}
)"));
    // Drops the figure on the pile and returns the id of the manager's sound object, or an empty
    // id while there is no manager.
    const auto landOnPile = [&] {
        game.Play("call Player:y -1\nwait 0.8");
        const auto manager = world::PillSoundManager::Instance();
        return manager ? manager->SoundObj.Id() : engine::ObjectId{};
    };
    // Both managers are still inactive here, so this landing meets a pile with nobody to play its
    // sound.
    landOnPile();
    // The second manager to wake removes itself in favour of the first. The landing before must
    // not have left a rattle waiting for them.
    game.Play(R"(
        call Manager:active true
        call SpareManager:active true
        wait 0.1
        expect SpareManager:exists == false
        expect PillSoundManager.IsPlaying == false)");

    const engine::ObjectId first = landOnPile();
    EXPECT_TRUE(first.IsAlive());
    // The second landing comes 0.8 s after the first, inside the `SoundTime` of 2 s, so the same
    // sound object must still be in use. Once the time has run out, the next landing makes
    // another.
    EXPECT_EQ(landOnPile(), first);
    game.Play("until PillSoundManager.IsPlaying == false within 1");
    EXPECT_NE(landOnPile(), first);
    game.Play("expect PillSoundManager.IsPlaying == true");
}

TEST_F(Pills, BallsShakeByWhereTheFigureIsAndSwell) {
    game.StartScene(Stage("[]", R"(
- name: Group
  Balls: {ExpendTargetSize: 2.6, ExpendDuration: 1}
  children:
    - name: NoBall
    - {template: Prefab/Pills/Ball, at: [8, 2], Ball: {StrengthMax: 2}, RigidBody: {GravityScale: 0}}
)"));
    const auto body = game.Get<RigidBody>("Group/Ball");
    game.Play("call Player:x -6\nwait 0.3");
    EXPECT_EQ(body->Velocity, engine::Vec2(0));

    game.Play("call Balls.ShakeActive true");
    int shakes = 0;
    // Each change of velocity between two frames counts as one shake. Seven in 45 frames, give or
    // take one, is a shake about every six frames. The limit of 4.001 on the upward speed is the
    // strength of 4 with room for rounding.
    for (int frame = 0; frame < 45; ++frame) {
        const engine::Vec2 before = body->Velocity;
        game.GetDriver().Step();
        shakes += body->Velocity != before;
        EXPECT_LE(body->Velocity.y, 4.001f);
    }
    EXPECT_NEAR(game.Number("Ball.strength"), 4, 0.001);
    EXPECT_NEAR(shakes, 7, 1);

    game.Play("call Balls.Expend\nwait 0.5");
    // The ball swells from 0.6 to `ExpendTargetSize` 2.6, which is 2.0 in all. Halfway through the
    // duration a cubic start has covered 0.5 * 0.5 * 0.5, an eighth, so the size is 0.85.
    EXPECT_NEAR(game.Get<SpriteRenderer>("Group/Ball")->Size().y, 0.6 + 2.0 / 8, 0.05);
}

TEST_F(Pills, ABreakingPillGrowsOnceBreaksOnceAndExplodes) {
    game.StartScene(Stage("[]", R"(
- name: Row
  BreakPills:
  children: [{name: NoPill}, {template: Prefab/Pills/BreakPill, at: [2, -4]}]
)"));
    const auto pill = game.NodeAt("BreakPill");
    game.Play("expect BreakPill/Left:BoxCollider.enabled == false");
    EXPECT_EQ(pill->LocalScale().y, 0);

    // The pill stands at x 2. Passing it to x 4 makes it grow, coming back to x 0 breaks it, and
    // passing it once more must do nothing.
    game.Play(R"(
        call Player:x 4
        wait 0.5
        expect BreakPill/Left:BoxCollider.enabled == true
        expect BreakPill:Animator.State == Whole
        call Player:x 0
        wait 0.1
        expect BreakPill:Animator.State == Break
        call Player:x 4
        wait 0.1)");
    // Growing anew from 0 would leave the scale below 1 so soon after the last crossing.
    EXPECT_EQ(pill->LocalScale().y, 1);

    // The half stops being solid at once, while the shrinking to nothing takes longer.
    game.Play("call BreakPills.Explode\nexpect BreakPill/Right:BoxCollider.enabled == false");
    game.Play("wait 0.5");
    EXPECT_EQ(pill->LocalScale(), engine::Vec2(0));
}

TEST_F(Pills, TheBlueRoundGathersBeforeItTurnsBlue) {
    game.StartScene(Stage("[]", "- {template: Prefab/Pills/BlueRound, BlueRound: {Duration: 1}}"));
    const auto round = game.Get<SpriteRenderer>("BlueRound");
    const engine::Color paper = round->GetColor();
    game.Play("wait 0.1\nexpect BlueRound:active == false");
    EXPECT_EQ(round->OwnMaterial().GetFloat("_DistortStrength"), 1);

    // At 0.9 s of a `Duration` of 1 s the shape is nearly complete, yet the colour must still be
    // the one read at the start. The blue is checked 3.1 s after the call.
    game.Play("call BlueRound:BlueRound.Appear\nwait 0.9\nexpect BlueRound:active == true");
    EXPECT_GT(round->OwnMaterial().GetFloat("_AppearAmount"), 0.9f);
    EXPECT_EQ(round->GetColor(), paper);
    game.Play("wait 2.2");
    EXPECT_EQ(round->GetColor(), engine::Color::FromBytes(78, 113, 138));
}

// A light landing dips the brick as a heavier one would, and a jump taken during the dip is higher.
TEST_F(Pills, ABrickDipsOnceForTwoShakesAndLiftsAJumpTakenMeanwhile) {
    game.StartScene(Stage("[{template: Prefab/RedBrick, at: [2.5, -2.7]}]", "- ShakeManager:"));
    // Waits for the figure to stand, since a press in the air would not start the jump to be
    // measured. The height is sampled every 0.016 s until the landing, so two peaks have about the
    // same small error and can be subtracted.
    const auto peakOfAJump = [&] {
        game.Play("until Player.IsStand == true\ntap jump");
        double peak = game.Number("Player:y");
        while (game.Query("Player.IsStand") == "false") {
            game.Play("wait 0.016");
            peak = std::max(peak, game.Number("Player:y"));
        }
        return peak;
    };
    const double plain = peakOfAJump();

    const auto manager = world::ShakeManager::Instance;
    const auto brick = game.NodeAt("RedBrick");
    manager->Shake(0.5f, {brick});
    const double lifted = peakOfAJump();
    EXPECT_NEAR(lifted - plain, (10.1 * 10.1 - 100) / 50, 0.005);  // from a speed of 10 to 10.1

    // The first dip has to be over before the next is measured, or the two would run together.
    game.Play("wait 1");
    manager->Shake(0.5f, {brick});
    double lowest = brick->Position().y;
    for (int i = 0; i < 20; ++i) {
        // The heavier shake arrives after 0.12 s, while the light one is still running. The brick
        // must go no lower than 0.16, so shakes neither add up nor deepen with their weight.
        if (i == 6) {
            manager->Shake(3, {brick});
        }
        game.Play("wait 0.02");
        // The type is spelled out because `lowest` is a double and the position is a float, from
        // which `std::min` can't deduce one type.
        lowest = std::min<double>(lowest, brick->Position().y);
    }
    EXPECT_NEAR(lowest, -2.7 - 0.16, 0.005);
    game.Play("until ShakeManager.isShaking == false within 0.4");
    EXPECT_NEAR(brick->Position().y, -2.7, 1e-4);
    // The higher jump must end with the dip.
    EXPECT_NEAR(peakOfAJump(), plain, 0.005);
}

}  // namespace

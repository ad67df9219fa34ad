/*
 * Checks the components that run scripted performances: pipelines of timed steps, timeline tracks,
 * trigger zones, position setters and fading texts. Their actions are written as script lines such
 * as "Mark:x 1", so the tests give them the empty node Mark to move and read its position to see
 * which actions have run. Each test makes its own Playtest and, through StartOnStage, adds its
 * nodes to the common stage. The player stands at the origin, so a zone without a position is
 * entered at once.
 */
#include <gmock/gmock.h>

#include "engine/render/material.h"
#include "engine/ui/text.h"
#include "support/game/playtest.h"

namespace {

// The text ends with a newline and goes on as a list, so nodes added to it must be entries at the
// outermost level. The ground spans x -5 to 5, which lets a figure walk off its end.
constexpr std::string_view Stage = R"(
- template: Prefab/Player
- template: Prefab/CameraRig
- {template: Prefab/Ground, at: [0, -0.5], SolidSprite: {Width: 10}}
- name: Mark
)";

void StartOnStage(support::Playtest& game, std::string_view nodes) {
    game.StartScene(std::string(Stage) + std::string(nodes));
}

TEST(LevelDirector, APipelineWaitsWherePausedAndRunsOnlyOnce) {
    support::Playtest game;
    StartOnStage(game, R"(
- LevelDirector:
    animationPipelines:
      - name: Walk
        levelAnimations:
          - {handler: "Mark:x 1", time: 1}
          - {handler: "Mark:x 2", time: 0.5, pauseAfterPlaying: true}
          - {handler: "Mark:x 3"}
      - {name: Walk, levelAnimations: [{handler: "Mark:y 1"}]})");
    // Two pipelines share the name Walk and one call starts both, hence Mark:y. The pause comes
    // after the second step, so x = 2 stays through a wait of 5 s. The next call resumes with that
    // step's own time of 0.5 s: still 2 after 0.4 s, and 3 before 0.6 s. A call after the end must
    // do nothing; a restart would put x back to 1.
    game.Play(R"(
        call LevelDirector.PlayPipeline Unknown
        call LevelDirector.PlayPipeline Walk
        expect Mark:x == 1
        expect Mark:y == 1
        # A paused game holds the pipeline in its wait.
        tap cancel
        wait 3
        expect Mark:x == 1
        tap cancel
        # Asking a running pipeline does not cancel its coming pause.
        call LevelDirector.PlayPipeline Walk
        wait 5
        expect Mark:x == 2
        call LevelDirector.PlayPipeline Walk
        wait 0.4
        expect Mark:x == 2
        until Mark:x == 3 within 0.2
        wait 1
        call LevelDirector.PlayPipeline Walk
        expect Mark:x == 3)");
}

TEST(LevelDirector, AnOpeningThatStartsItselfIsNotPlayedASecondTime) {
    support::Playtest game;
    StartOnStage(game, R"(
- StartPerformance_3_2:
    {levelDirector: ., PipelineName: Open, AutoStart: true, Cameras: /CameraRig, player: /Player}
  LevelDirector:
    animationPipelines: [{name: Open, levelAnimations: [{handler: "Mark:x 1"}]}])");
    // The opening has already run by itself. Mark is put back to 0 so that a second run would show
    // as 1.
    game.Play(R"(
        expect Mark:x == 1
        call Mark:x 0
        call StartPerformance_3_2.StartLevelPerformance
        expect Mark:x == 0)");
}

TEST(PlayerTrack, HoldsTheControlsDuringItsClipAndLeavesThemSo) {
    support::Playtest game;
    StartOnStage(game, R"(
- TimelineDirector:
    PlayOnStart: true
    Tracks:
      - PlayerTrack: {Binding: /Player, Clips: [{Start: 0, Length: 1, CanGoLeft: true, CanOperate: true}]})");
    // CanJump is granted before the clip begins to act, and the clip, which does not list it,
    // takes it away. At 2 s the clip has been over for a second and its set still holds, yet a
    // later grant has to last: the track may not keep writing after its end.
    game.Play(R"(
        call Player.CanJump true
        wait 2
        expect Player.controlAttribute == 33
        call Player.CanJump true
        wait 0.1
        expect Player.CanJump == true)");
}

TEST(PerformanceTrigger, FiresAfterItsDelayAndThenIsGone) {
    support::Playtest game;
    StartOnStage(game, R"(
- name: Zone
  BoxCollider: {IsTrigger: true}
  PerformanceTrigger: {Delay: 2, action: "Mark:x 1"})");
    // The delay of 2 s is bracketed by 1.8 and 2.1. The zone may vanish only after its action has
    // run.
    game.Play(R"(
        wait 1.8
        expect Mark:x == 0
        until Mark:x == 1 within 0.3
        until Zone:exists == false within 0.2)");
}

TEST(PerformanceTrigger, ANegativeDelayIsAnErrorAndFiresNothing) {
    support::Playtest game;
    game.Play("allow Delay");
    StartOnStage(game, R"(
- {BoxCollider: {IsTrigger: true}, PerformanceTrigger: {Delay: -1, action: "Mark:x 1"}})");
    game.Play("wait 1\nexpect Mark:x == 0");
    // TakeErrors hands over the logged errors, and the list must hold this one message and no
    // other.
    EXPECT_THAT(game.log.TakeErrors(), testing::ElementsAre("Delay应该是一个正数！"));
}

TEST(PerformanceDirector, PutsAFallenFigureStraightBackAtTheRevivePoint) {
    support::Playtest game;
    StartOnStage(game, R"(
- PerformanceDirector:
    positionSetters:
      - {name: Shift, Target: Mark, Position: [-1, 1]}
      - {name: Shift, Target: Mark, Position: [-2, 0], Relative: true, Duration: 0.5})");
    // Both setters are named Shift and run in order: the first puts Mark at -1, the second moves
    // it by -2 from there, to -3. Run the other way round they would end at -1. The figure then
    // walks off the ground's end at x = 5 and has to come back over solid ground, standing and
    // with its controls returned.
    game.Play(R"(
        call PerformanceDirector.SetPosition Shift
        until Mark:x == -3 within 0.6
        call PerformanceDirector.ChangeRevivePoint Mark
        hold right
        until Player:y < -3
        release right
        until Player.IsStand == true within 2
        expect Player:x == -3
        expect Player.CanHorizontalControl == true)");
}

TEST(TextControl, RevealsAndHidesATextWithItsCover) {
    support::Playtest game;
    StartOnStage(game, R"(
- Canvas:
  TextControl: {TextArray: [Words], DisappearTime: 0.5}
  children:
    - {name: Words, Text: {Text: a}, children: [{name: CoverText, Text: {Text: a}}]})");
    const auto shown = [&](std::string_view path) {
        return game.Get<engine::Text>(path)->OwnMaterial().GetFloat("_AppearAmount");
    };
    game.Play("expect Words:active == false\ncall TextControl.TextAppear 0\nwait 0.6");
    EXPECT_EQ(shown("Words"), 1);
    EXPECT_EQ(shown("CoverText"), 1);
    // Halfway through the 0.5 s the text must still be active; switched off at the start, it would
    // vanish without fading.
    game.Play("call TextControl.TextDisappear 0\nwait 0.3\nexpect Words:active == true\nwait 0.3");
    EXPECT_EQ(shown("CoverText"), 0);
    game.Play("expect Words:active == false");
}

}  // namespace

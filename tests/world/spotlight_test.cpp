/*
 * Drives the spotlight controllers through scripted scenes in which a bare node, Walker, stands in
 * for the figure. WalkTo moves that node and lets the game run for a moment, after which the tests
 * read the beam, the pupil or the pipeline flags. Controllers that ask the Director for a pipeline
 * are observed through the nodes First and Second, which start inactive and which the pipelines'
 * handlers activate. A flag stays raised once set, so the order of the walks within a test
 * matters.
 */
#include <gmock/gmock.h>

#include "engine/render/sprite_renderer.h"
#include "shell/flow/game_manager.h"
#include "support/game/playtest.h"

namespace {

using namespace engine;

/// A view 16 wide, a stand-in for the figure, and pipelines that each raise a flag.
const std::string Stage = R"(
- template: Prefab/CameraRig
  CamerasController: {PerformanceAspect: 1}
- {name: Walker, at: [0, -50]}
- {name: First, active: false}
- {name: Second, active: false}
- name: Director
  LevelDirector:
    animationPipelines:
      - {name: First, levelAnimations: [{handler: "First:active true"}]}
      - {name: Second, levelAnimations: [{handler: "Second:active true"}]}
)";

class Spotlights : public testing::Test {
protected:
    void WalkTo(float x) {
        // The node is placed directly at y = 0; the 0.05 seconds that follow give the controllers
        // frames in which to notice it.
        game.NodeAt("Walker")->SetPosition({x, 0});
        game.Play("wait 0.05");
    }

    support::Playtest game;
};

TEST_F(Spotlights, BeamAndPupilFollowTheFigureUntilTheBeamWidens) {
    game.StartScene(Stage + R"(
- template: Prefab/StrangeDoor/Beam
  at: [0, 4]
  SpotLightController: {PlayerTransform: /Walker, IsEaseFollowPlayer: true, ExpandCurve: [[0, 0], [1, 1]]}
- name: Pupil
  at: [0, 3.5]
  EyeFollow: {SpotLight: /Beam, EyePupilTransform: ., Yoffset: 0.5, RadiusFactor: 2}
)");
    game.Play("call EyeFollow.IsFollowWithPlayer true");
    const auto beam = game.Get<SpriteRenderer>("Beam");

    for (const float side : {1.0f, -1.0f}) {
        WalkTo(3 * side);
        // The beam hangs 4 above the walker's height and 3 to its side, so the distance is 5 and
        // the angle atan(3/4) = 36.87 degrees. The expected length of 10 is twice that distance.
        EXPECT_NEAR(beam->GetNode().Rotation(), 180 + 36.87 * side, 0.01);
        EXPECT_NEAR(beam->Size().y, 10, 1e-3);
        // With RadiusFactor 2 and the direction (0.6, -0.8), x is 2 * 0.6 = 1.2, and y is 4 + 0.5
        // - 2 * 0.8 = 2.9.
        EXPECT_NEAR(game.Number("Pupil:x"), 1.2 * side, 1e-3);
        EXPECT_NEAR(game.Number("Pupil:y"), 2.9, 1e-3);
    }

    // The walker still stands at x = -3, so a rotation of 180 shows that the widened beam has let
    // go of it.
    game.Play("call SpotLightController.Expand\nwait 1");
    EXPECT_NEAR(beam->GetNode().Rotation(), 180, 0.01);
    EXPECT_FLOAT_EQ(beam->Size().x, 5.12f);
    EXPECT_EQ(beam->OwnMaterial().GetFloat("_RadiusBoundary"), 1);
}

TEST_F(Spotlights, RowAsksOnceForEachRoundInWhichBothEndsAreLit) {
    game.StartScene(Stage + R"(
- name: Row
  at: [0, 8]
  CoverSpotLightControl:
    {PlayerTransform: /Walker, CoverSpotLight: Prefab/StrangeDoor/Beam, LeftPos: [-15, 0],
     RightPos: [15, 0], LeftThreshold: 2, RightThreshold: 2, Director: /Director,
     NextPipelineName: First, IsFollowPlayer: true}
)");
    // On the border of cells 2 and 3.
    WalkTo(-12);
    EXPECT_TRUE(game.NodeAt("Row")->Child(2).IsActive());
    EXPECT_FALSE(game.NodeAt("Row")->Child(3).IsActive());
    // 11.5 falls just short of the right end and 12.5 reaches it; the left end was lit by the walk
    // to -12.
    WalkTo(11.5f);
    game.Play("expect First:active == false");
    WalkTo(12.5f);
    game.Play("expect First:active == true\ncall CoverSpotLightControl.SetNextPipeline Second");

    // Both ends are lit again, yet Second stays down until Init opens a new round. The walker
    // still stands at 12.5 then, so that end counts at once and -12 completes the round.
    WalkTo(-12);
    WalkTo(12.5f);
    game.Play("expect Second:active == false\ncall CoverSpotLightControl.Init\nwait 0.05");
    WalkTo(-12);
    game.Play("expect Second:active == true");
}

TEST_F(Spotlights, RecordWaitsForBothEdgesByTheMarginsOfTheLanguage) {
    game.StartScene(Stage + R"(
- name: Record
  Camera: {TargetSize: [8, 8]}
  CoverSpotTextureController:
    {PlayerTransform: /Walker, Director: /Director, spotCamera: ., NextPipeline: First,
     lgSettings: [{language: pl_pl, RightThreshold: 5}, {language: pl_pl, RightThreshold: 3}]}
)");
    // This visit to the right comes before the reset and must not count, or the later walk to -7.3
    // would complete the record.
    WalkTo(7.3f);
    WalkTo(0);
    game.Play("call CoverSpotTextureController.ResetCoverSpot");
    WalkTo(-7.3f);
    WalkTo(7.1f);
    WalkTo(4.9f);
    // Of the two pl_pl entries the first applies: with a margin of 3 the walker at 4.9 would
    // already be enough. de_de has no entry and leaves the margin of 5 in force, so 5.1 suffices
    // where 7.1 did not before.
    shell::GameManager::Instance->SetLanguage(shell::LanguageEnum::pl_pl);
    shell::GameManager::Instance->SetLanguage(shell::LanguageEnum::de_de);
    game.Play("wait 0.05\nexpect First:active == false");
    WalkTo(5.1f);
    game.Play("expect First:active == true");
}

}  // namespace

/*
 * Loads scenes with one faulty node each and checks that the fault is logged as a single error
 * that says where it is. The first test builds its scene directly, looks for the node's name and
 * then plays on; the second writes a scene file, so that the error can be held to a file and a
 * line. In both, the complaint is allowed before the scene starts, because the error can come up
 * while it loads.
 */
#include <gmock/gmock.h>

#include "support/game/playtest.h"
#include "support/game/stage.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(BadSceneData, IsOneErrorThatNamesTheNodeAndTheLevelGoesOn) {
    const struct {
        std::string components;
        // Used twice: to allow the error beforehand, and to find it in the log afterwards.
        std::string complaint;
    } cases[] = {
        {"PolygonCollider: {Points: [[0, 0], [1, 0]]}, Paddle: {}", "three points"},
        {"template: Prefab/Brick, ColoredBrick: {PointPositions: [0.7, 0.3]}", "ascending"},
        {"SurveySceneController: {entitysArray: [.]}", "four modes"},
        {"TextControl: {}, LevelDirector: {animationPipelines: "
         "[{playOnAwake: true, levelAnimations: [{handler: TextControl.TextAppear 2}]}]}",
         "no text 2"},
    };
    for (const auto& [components, complaint] : cases) {
        SCOPED_TRACE(components);
        support::Playtest game;
        game.Play("allow " + complaint);
        // The components are pasted into a mapping in braces, so a row has to be a list of keys
        // and values separated by commas.
        game.StartScene(support::Stage("[]", "- {name: Odd, at: [0, 5], " + components + "}"));
        // The level still works if the jump lands and has turned the sky black.
        game.Play("tap jump\nuntil Player.IsStand == true\nexpect ColorManager.colorType == Black");
        EXPECT_THAT(game.log.TakeErrors(),
                    ElementsAre(AllOf(HasSubstr("/Odd"), HasSubstr(complaint))));
    }
}

// What a level sets most often is held to what its behaviour needs: a caption's stretch, the
// chapter a door leads to, and the pool's places, which run from its black end to its red one.
TEST(BadSceneData, AValueOutsideWhatALevelNeedsIsOneErrorAtItsLine) {
    const struct {
        // Block style this time: the second line is indented by two spaces to line up with the key
        // behind the dash.
        std::string node;
        std::string complaint;
    } cases[] = {
        {"template: Prefab/Caption\n  Caption: {Key: Caption_1_Aim, Width: -2}",
         "Width: must be at least 0, not -2"},
        {"template: Prefab/ChapterDoor\n  Goal: {Chapter: 0}",
         "Chapter: must be at least 1, not 0"},
        {"template: Prefab/EmotionPool\n  EmotionPool: {DividePositions: [0.2, 1.5]}",
         "DividePositions: must be 0 to 1, not 1.5"},
    };
    for (const auto& [node, complaint] : cases) {
        SCOPED_TRACE(node);
        support::Playtest game;
        game.Play("allow " + complaint);
        game.WriteAsset("Scenes/Test.yaml", support::Stage("[]", "- " + node + "\n"));
        game.Play("start Test");
        EXPECT_THAT(game.log.TakeErrors(),
                    ElementsAre(AllOf(HasSubstr("Scenes/Test.yaml:6: "), HasSubstr(complaint))));
    }
}

}  // namespace

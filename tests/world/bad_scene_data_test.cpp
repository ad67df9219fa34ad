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
        game.StartScene(support::Stage("[]", "- {name: Odd, at: [0, 5], " + components + "}"));
        game.Play("tap jump\nuntil Player.IsStand == true\nexpect ColorManager.colorType == Black");
        EXPECT_THAT(game.log.TakeErrors(),
                    ElementsAre(AllOf(HasSubstr("/Odd"), HasSubstr(complaint))));
    }
}

}  // namespace

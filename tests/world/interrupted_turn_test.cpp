// A jump, a pause or a fall in the middle of a turn must leave each turning thing square.

#include <gmock/gmock.h>

#include "support/game/playtest.h"
#include "support/game/stage.h"

namespace {

struct Turner {
    std::string platforms;
    std::string nodes;
    std::string turn;
    /// Where the turn ends, read after it.
    std::string query;
    double end;
    /// The end above is for a red zone, and is the other way round in a black one.
    bool followsZone = false;
};

const Turner Turners[] = {
    {"[{template: Prefab/EmotionBrick, at: [-6, 2]}]",
     "- {template: Prefab/EmotionPool, EmotionPool: {DividePositions: [0.3, 0.7]}}",
     "call EmotionPool.Rotate 1", "EmotionBrick:rotation", 270},
    {"[]", "- {template: Prefab/Rotator, at: [6, 2], ObjectRotator: {Duration: 1}}",
     "call ObjectRotator.RotateCycle", "Rotator:rotation", 270},
    {"[]", "- {template: Prefab/Seesaw, at: [6, 2]}", "wait 3\ntap jump", "Seesaw.angle", 30, true},
};

const char* const Interruptions[] = {
    "wait 0.3\ntap jump",
    "wait 0.3\ntap cancel\nwait 2\ntap cancel",
    "call Player:y -12\nuntil Player.isDeath == true\nuntil Player.isDeath == false",
};

TEST(AnInterruptedTurn, EndsWhereAnUninterruptedOneWould) {
    for (const Turner& turner : Turners) {
        for (const char* interruption : Interruptions) {
            SCOPED_TRACE(turner.turn + "; " + interruption);
            support::Playtest game;
            game.StartScene("- template: Prefab/Level\n" +
                            support::Stage(turner.platforms, turner.nodes));
            game.Play(turner.turn + "\n" + interruption + "\nwait 3");
            const bool isMirrored =
                turner.followsZone && game.Query("ColorManager.colorType") == "Black";
            EXPECT_NEAR(game.Number(turner.query), isMirrored ? -turner.end : turner.end, 1e-3);
        }
    }
}

}  // namespace

#include <gtest/gtest.h>

#include "engine/render/graphics.h"
#include "support/game/playtest.h"

namespace replay {
namespace {

TEST(ReplayPictures, AShotWorksWithOrWithoutDrawingEveryFrame) {
    for (const bool render : {false, true}) {
        support::Playtest game({.render = render});
        game.StartScene(R"(
- Camera: {}
- {name: Box, SpriteRenderer: {Sprite: Sprite/Square}}
)");
        // A frame is drawn where it differs from the last: here the one that the move comes in.
        game.Play("wait 0.05\ncall Box:at [0, 4]\nwait 0.01");
        EXPECT_EQ(engine::The<engine::Graphics>().DrawCalls() > 0, render);

        const auto file = game.DataFolder() / "shot.png";
        game.Play("shot " + file.string());
        const auto picture = engine::Bitmap::Load(file);
        EXPECT_EQ(picture.Width(), 1280);
        EXPECT_GT(picture.At(640, 72).r, 240);
        EXPECT_LT(picture.At(640, 360).r, 15);
    }
}

}  // namespace
}  // namespace replay

// A one-way ledge has the ragged edge of a pen, as the ground and the bricks do: it bites into the
// ledge's bar, and never strays above the top that holds the figure.

#include "../engine/render/picture.h"

namespace {

using namespace engine;

/// A part of the layer Ground, seen close up: 100 pixels for each unit, around the origin.
class InkEdge : public PictureTest {
protected:
    void ShowClose(const std::string& part) {
        app.LoadScene(
            "- {name: Camera, tag: MainCamera, Camera: {Layers: [8], OrthographicSize: 0.5}}\n" +
            part);
        app.Step();
        Shoot();
    }

    /// How much of the pixel at a point of the world the part covers, from 0 to 1, on black.
    float Cover(float x, float y) const { return CloseUpCover(x, y, 243); }

    /// How many pixels down from `top` the part ends, in each column from -0.8 to 0.8; every depth
    /// that occurs, once.
    std::set<int> Depths(float top) const {
        std::set<int> depths;
        for (int column = 20; column < 180; ++column) {
            const float x = -1 + column / 100.f;
            int depth = 0;
            while (depth < 40 && Cover(x, top - depth / 100.f) > 0.5f) {
                ++depth;
            }
            depths.insert(depth);
        }
        return depths;
    }
};

TEST_F(InkEdge, BitesIntoTheBarOfALedgeAndLeavesItsTopWhereTheFigureStands) {
    ShowClose(
        "- {template: Prefab/Ledge, at: [0, 0.2], SolidSprite: {Width: 2.4}, SinglePassPlatform: "
        "{enabled: false}}");
    for (int column = 20; column < 180; ++column) {
        EXPECT_EQ(Cover(-1 + column / 100.f, 0.205f), 0) << column;
    }
    // Its bar is about an eighth of a unit deep, and the pen wanders along its underside.
    const std::set<int> bottoms = Depths(0.19f);
    EXPECT_GE(bottoms.size(), 3);
    EXPECT_GE(*bottoms.begin(), 5);
    EXPECT_LE(*bottoms.rbegin(), 14);
}

}  // namespace

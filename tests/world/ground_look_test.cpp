// How the always-solid ground is drawn: with a ragged edge that strays outwards only.

#include "../engine/render/picture.h"

namespace {

using namespace engine;

/// A white ground from -1 to 0 with its top at 0.2, and one from 0 to 1 with its top at 0.1, seen
/// close up: 100 pixels for each unit, around the origin.
class GroundLook : public PictureTest {
protected:
    GroundLook() {
        app.LoadScene(R"(
- {name: Camera, tag: MainCamera, Camera: {Layers: [8], OrthographicSize: 0.5}}
- {template: Prefab/Ground, at: [-0.5, 0.2], SolidSprite: {Width: 1, Height: 2}, ZoneTint: {InRed: white}}
- {template: Prefab/Ground, at: [0.5, 0.1], SolidSprite: {Width: 1, Height: 2}, ZoneTint: {InRed: white}}
)");
        app.Step();
        Shoot();
    }

    /// How much of the pixel at a point of the world the grounds cover, from 0 to 1.
    float Cover(float x, float y) const { return CloseUpCover(x, y, 255); }
};

TEST_F(GroundLook, StraysOutwardsFromItsOutlineAndShowsNoSeamWhereGroundsMeet) {
    std::set<int> tops;
    for (int column = 2; column < 98; ++column) {
        const float x = -1 + column / 100.f;
        // Inside the outline all is ground, and a little beyond it nothing is.
        EXPECT_EQ(Cover(x, 0.195f), 1) << x;
        EXPECT_EQ(Cover(x, 0.27f), 0) << x;
        int top = 0;
        while (Cover(x, 0.2f + top / 100.f) > 0.5f) {
            ++top;
        }
        tops.insert(top);
    }
    // A pen's edge: its height along the top wanders by a few pixels.
    EXPECT_GE(tops.size(), 3);
    EXPECT_LE(*tops.rbegin(), 6);

    for (float y = -0.45f; y < 0.1f; y += 0.01f) {
        EXPECT_EQ(Cover(-0.005f, y), 1) << y;
        EXPECT_EQ(Cover(0.005f, y), 1) << y;
    }
}

}  // namespace

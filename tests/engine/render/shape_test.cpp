/*
 * Draws lines, meshes, particles and overlays through PictureTest and measures the result, by
 * single pixels or by the white area of the whole picture. Show loads a scene and takes the first
 * picture; tests that then change a mesh, run the clock or add a component call Shoot before they
 * look again. Expected numbers follow from geometry at 10 pixels a unit.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "picture.h"

namespace engine {
namespace {

using Shapes = PictureTest;

TEST_F(Shapes, LinesCoverTheirTrueAreaWithSmoothEdges) {
    // Area is length times width: from (-4, -3) to (4, 3) is 10 units. A width of 0.04 is under
    // half a pixel and must fade rather than vanish. The bent line is 5 + 5 long with a point
    // given twice, and needs a sharp corner: a cut one would lose 0.125, more than the tolerance.
    // The loop has four sides of 4.243; unclosed it would give 12.73.
    const std::pair<const char*, double> cases[] = {
        {"Points: [[-4, -3], [4, 3]], Width: 1", 10},
        {"Points: [[-4, -3], [4, 3]], Width: 0.04", 0.4},
        {"Points: [[-4, -3], [0, 0], [0, 0], [3, -4]], Width: 1", 10},
        {"Points: [[0, -3], [3, 0], [0, 3], [-3, 0]], Width: 1, Loop: true", 16.97},
    };
    for (const auto& [fields, area] : cases) {
        Show(fmt::format("- LineRenderer: {{{}}}", fields));
        EXPECT_NEAR(WhiteArea(), area, 0.08) << fields;
        EXPECT_GT(PartlyCoveredPixels(), 50) << fields;
    }
}

TEST_F(Shapes, AGradientChangesAtItsKeysEvenBetweenPoints) {
    Show(R"(
- LineRenderer:
    Points: [[-5, 0], [5, 0]]
    Width: 1
    Gradient: [[0.29, "#ff0000"], [0.31, "#0000ff"], [0.8, "#0000ff"], [1, "#0000ff00"]]
)");
    // These lie at about 0.28 and 0.32 of the length, on either side of the keys, though the line
    // has no points there. Colours taken at its two ends alone would miss the change.
    EXPECT_EQ(At(-2.2f, 0), Red);
    EXPECT_EQ(At(-1.8f, 0), Blue);
    // The pixel's centre is at 0.905 of the length, where alpha has fallen to 0.475: 255 * 0.475 =
    // 121.
    EXPECT_THAT(At(4, 0), IsAbout(0, 0, 121));
}

TEST_F(Shapes, AMeshFollowsItsVerticesAndHasNoInnerSeams) {
    Show("- {name: Water, MeshRenderer: {Alpha: 0.5}}");
    Mesh& mesh = app.Get<MeshRenderer>("Water")->mesh;
    std::vector<Vec2> vertices{{-4, -4}, {0, -4}, {4, -4}, {-4, 0}, {0, 0}, {4, 0}};
    mesh.SetVertices(vertices);
    mesh.SetQuads(std::array{0, 1, 4, 3, 1, 2, 5, 4});
    // Lifts the middle of the upper edge. The quads are not set again, so they must follow the new
    // vertices.
    vertices[4].y = 3;
    mesh.SetVertices(vertices);
    Shoot();

    EXPECT_EQ(At(3, 2), Black);
    EXPECT_THAT(At(0, 2.5f), IsAbout(128, 128, 128));
    // Crosses the edge that both quads share at x = 0. At half alpha, a seam drawn twice would be
    // brighter than 128 and a gap darker.
    for (float x = -3.85f; x < 3.9f; x += 0.1f)
        EXPECT_THAT(At(x, -2), IsAbout(128, 128, 128));
    // The slope from (0, 3) to (4, 0) passes just under this pixel's centre, so the outer edge
    // shows in part.
    EXPECT_THAT(At(2.05f, 1.55f).g, testing::AllOf(testing::Gt(10), testing::Lt(118)));
    EXPECT_THROW(mesh.SetTriangles(std::array{0, 1, 6}), std::out_of_range);
}

TEST_F(Shapes, ParticlesBurstOnActivationFlyInTheirConeAndDie) {
    Show(R"(
- name: Splash
  active: false
  ParticleSystem: {BurstCount: 7, Direction: 0, ConeAngle: 10, StartSpeed: [7.9, 8], StartSize: 4}
)");
    const auto splash = app.Get<ParticleSystem>("Splash");
    splash->GetNode().SetActive(true);
    // At nearly 8 units a second the burst is now about 4 units to the right and has left the
    // origin.
    app.Run(0.5);
    ASSERT_EQ(splash->Particles().size(), 7u);
    Shoot();
    EXPECT_EQ(At(4, 0), White);
    EXPECT_EQ(At(0, 0), Black);
    EXPECT_EQ(At(4, 3), Black);

    splash->Rate = 10;
    app.Run(0.65);
    // The burst of seven has died by 1.15 seconds, and 0.65 seconds at 10 a second make 6.5, of
    // which six are out.
    EXPECT_EQ(splash->Particles().size(), 6u);
    splash->Stop();
    app.Run(1.1);
    EXPECT_TRUE(splash->Particles().empty());
}

/// An overlay that fills the screen, within two nested clip rectangles.
class Clipped final : public Drawable {
public:
    bool IsOverlay() const override { return true; }
    void Draw(Batcher& batcher) override {
        batcher.PushClip({}, {{0, 0}, {120, 60}});
        // Moved by its origin, this clip spans 100..190 by 50..140. Within the outer one, 20 x 10
        // pixels are left, which are the 2 square units expected below.
        batcher.PushClip({.origin = {100, 50}}, {{0, 0}, {90, 90}});
        batcher.AddSprite({}, {}, {}, {{0, 0}, {200, 100}}, Color::White());
        batcher.PopClip();
        batcher.PopClip();
    }
};

TEST_F(Shapes, OverlaysLieOverTheWorldAndClipsNest) {
    // The red square covers the screen at a high sorting order, yet the overlay must lie over it.
    // Having no green, red adds nothing to WhiteArea.
    Show(
        R"(- SpriteRenderer: {Sprite: Sprite/Square, Size: 20, Color: "#ff0000", SortingOrder: 9})");
    app.NodeAt("Camera")->AddComponent<Clipped>();
    Shoot();
    EXPECT_EQ(At(1, 0.5f), White);
    EXPECT_DOUBLE_EQ(WhiteArea(), 2);
}

}  // namespace
}  // namespace engine

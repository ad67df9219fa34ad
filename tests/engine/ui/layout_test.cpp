/*
 * Checks where rectangles end up for the notations of a scene, after changes from code and on a
 * screen of another size. Positions are compared in world units, which equal pixels on these
 * screen canvases. Setters of a rectangle or canvas are checked without a Step in between, whereas
 * a new parent or a new Scaling takes effect with the next one.
 */
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rectangle.h"
#include "ui_test.h"

namespace engine {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, NotationsPlaceTheRectangle) {
    // The parent measures 1280 by 720, and each Rect holds the lower left and upper right corners.
    // A named anchor brings its pivot along, so top-right lies flush in the corner. A numeric one
    // keeps the pivot in the middle: [1, 0] with -120 puts the middle at 1160 and the sides at
    // 1110 and 1210. On a stretched axis Size is added to the parent's, 1280 - 40 = 1240. Margins
    // go left, bottom, right, top.
    const std::pair<std::string, Rect> cases[] = {
        {"{}", {{0, 0}, {1280, 720}}},
        {"{Size: [200, 100], Position: [10, 20]}", {{550, 330}, {750, 430}}},
        {"{Size: [200, 100], Anchor: top-right}", {{1080, 620}, {1280, 720}}},
        {"{Pivot: 0.5, Anchor: bottom-left, Size: 100}", {{-50, -50}, {50, 50}}},
        {"{Anchor: [1, 0], Size: 100, Position: [-120, 100]}", {{1110, 50}, {1210, 150}}},
        {"{Anchor: top-edge, Size: [-40, 60]}", {{20, 660}, {1260, 720}}},
        {"{Margins: [1, 2, 3, 4], Pivot: [0, 1]}", {{1, 2}, {1277, 716}}},
        {"{Anchor: [0.5, 0, 1, 0.5], Margins: 10}", {{650, 10}, {1270, 350}}},
    };
    for (const auto& [fields, expected] : cases) {
        SCOPED_TRACE(fields);
        Load("\n  - {name: Box, Rectangle: " + fields + "}");
        const Ref<Node> box = app.NodeAt("Box");
        const Rect area = Rectangle::Of(*box).Area();
        EXPECT_THAT(box->ToWorld(area.min), IsAt(expected.min.x, expected.min.y));
        EXPECT_THAT(box->ToWorld(area.max), IsAt(expected.max.x, expected.max.y));
    }
}

TEST_F(LayoutTest, ChangesReachTheChildrenAtOnceAndMovesOfTheNodeAreKept) {
    Load(R"(
  - name: Half
    Rectangle:
    children:
      - {name: Knob, Rectangle: {Anchor: [1, 0], Size: 50, Position: [-100, 100]}})");
    const auto half = app.Get<Rectangle>("Half");
    const auto knob = app.Get<Rectangle>("Knob");

    half->SetUpperRightOffset({-640, 0});
    EXPECT_THAT(half->Size(), IsAt(640, 720));
    // The knob hangs on the right edge of Half, now at 640, so it lies at 640 - 100 = 540.
    EXPECT_THAT(knob->GetNode().Position(), IsAt(540, 100));

    knob->GetNode().SetPosition({600, 30});
    // Moving the node rewrites the offset from its anchor: 600 - 640 = -40.
    EXPECT_THAT(knob->AnchoredPosition(), IsAt(-40, 30));
    half->SetWidth(840);
    // Half grows about its middle, so 200 more in width take its right edge from 640 to 740, and
    // the knob keeps its offset of -40.
    EXPECT_THAT(knob->GetNode().Position(), IsAt(700, 30));
}

TEST_F(LayoutTest, CanvasFollowsTheScreenAndItsReference) {
    Load("\n  - {name: Corner, Rectangle: {Anchor: top-right, Size: 10, Position: [-100, 0]}}");
    const auto canvas = app.Get<Canvas>("Canvas");
    The<Screen>().ReportSize({1200, 1200});
    app.Step();
    canvas->SetReferenceResolution({800, 600});
    // The scale is 1200 / 600 = 2, which leaves 600 units each way. Corner then lies at (600 -
    // 100) * 2 = 1000.
    EXPECT_THAT(canvas->Size(), IsAt(600, 600));
    EXPECT_THAT(app.NodeAt("Corner")->Position(), IsAt(1000, 1200));

    canvas->Scaling = CanvasScaling::Fit;
    app.Step();
    // Fit takes the smaller scale, 1200 / 800 = 1.5, so that the whole reference has room.
    EXPECT_THAT(canvas->Size(), IsAt(800, 800));
}

// A canvas lays its rectangles out again only for a change that it can see, but it sees each.
TEST_F(LayoutTest, NodesMovedInOrBeneathANewRectangleAreLaidOutAtTheNextFrame) {
    Load(R"(
  - {name: Panel, Rectangle: {Anchor: top-right, Size: 100}, children: [{name: Holder}]}
- {name: Loose, Rectangle: {Anchor: bottom-left, Size: 10}}
- {name: Board, Rectangle: {Size: [300, 200]}}
- name: Frame
  children:
    - {name: Inner, Canvas: {Mode: World}, Rectangle: {Anchor: bottom-left, Size: 10}})");
    const Ref<Node> loose = app.NodeAt("Loose");
    loose->SetParent(app.NodeAt("Holder"));
    app.Step();
    // Holder has no rectangle, so Loose is placed in Panel, whose lower left corner is at 1280 -
    // 100 and 720 - 100.
    EXPECT_THAT(loose->Position(), IsAt(1180, 620));

    // A canvas of its own that is carried beneath another rectangle is placed in that one.
    const Ref<Node> inner = app.NodeAt("Inner");
    const Vec2 before = inner->Position();
    app.NodeAt("Frame")->SetParent(app.NodeAt("Board"));
    app.Step();
    // Board measures 300 by 200 about its middle, so its lower left corner is 150 to the left and
    // 100 down.
    EXPECT_THAT(inner->Position(), IsAt(before.x - 150, before.y - 100));
}

}  // namespace
}  // namespace engine

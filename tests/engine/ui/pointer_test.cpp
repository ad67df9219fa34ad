/*
 * Checks which nodes a pointer hits, in which order, and which of them hear its events. A Listener
 * is added to a loaded node and adds a word to its string for each event, so one comparison covers
 * both what arrived and when. Pressing and releasing also moves the selection, which the last test
 * follows together with a node that vanishes during its own click.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "ui_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// Writes down what it hears.
struct Listener : Component, PressHandler, ClickHandler, DragHandler, HoverHandler {
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
    void OnBeginDrag(const PointerEvent&) override { heard += "begin "; }
    void OnDrag(const PointerEvent&) override { heard += "drag "; }
    void OnEndDrag(const PointerEvent&) override { heard += "end "; }
    void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }

    // Each word ends in a space, so the expected strings do too.
    std::string heard;
};

using PointerTest = UiTest;

std::vector<std::string> Names(const std::vector<Ref<Node>>& nodes) {
    std::vector<std::string> names;
    for (const Ref<Node>& node : nodes) {
        names.push_back(node->Name());
    }
    return names;
}

TEST_F(PointerTest, HitTestListsWhatTakesPointersTopmostFirst) {
    app.LoadScene(R"(
- {name: Camera, tag: MainCamera, at: [50, 0], Camera: {}}
- {name: Above, Canvas: {SortingOrder: 5}, Image: {}}
- name: Canvas
  Canvas:
  children:
    - {name: Nested, Canvas: {SortingOrder: 9}, Image: {}}
    - {name: Back, Image: {}, children: [{name: Clear, Image: {Color: clear}}]}
    - {name: Words, Text: {Text: Hello}}
    - {name: Off, Image: {Hittable: false}}
    - {name: Shrunk, scale: 0, Image: {}}
    - {name: Aside, Rectangle: {Anchor: left, Size: 100}, Clip: {}, children: [
        {name: Clipped, Rectangle: {Size: 5000}, Image: {}}]}
    - {name: Group, CanvasGroup: {BlocksPointer: false}, children: [{Image: {}}]}
- {name: Deaf, Canvas: {TakesPointer: false}, Image: {}}
- {name: Sign, at: [50, 0], Rectangle: {Size: 1}, Canvas: {Mode: World, SortingOrder: 99}, Image: {}}
)");
    // Nested goes by its own order of 9, ahead of Above with 5. Clear comes before its parent
    // Back, and being transparent does not matter. Sign is last in spite of order 99, since a
    // World canvas lies behind those on the screen. Words, Off, Shrunk and Deaf take no pointer,
    // nor does the image in Group, and Clipped is cut to the left edge by its parent's Clip.
    EXPECT_THAT(Names(The<EventSystem>().HitTest({640, 360})),
                ElementsAre("Nested", "Above", "Clear", "Back", "Sign"));
    // Asked directly, a canvas lists only its own nodes and those of canvases nested in it.
    EXPECT_THAT(Names(app.Get<Canvas>("Canvas")->HitTest({640, 360})),
                ElementsAre("Nested", "Clear", "Back"));
}

TEST_F(PointerTest, TwoFingersEachKeepTheNodeThatTheyPressed) {
    Load(R"(
  - {name: Left, Rectangle: {Anchor: [0, 0, 0.5, 1]}, children: [{Image: {}}]}
  - {name: Right, Rectangle: {Anchor: [0.5, 0, 1, 1]}, Image: {}})");
    // The Listener is on Left while the Image that is hit belongs to its child, so the events have
    // to climb to the parent.
    const Listener& left = app.NodeAt("Left")->AddComponent<Listener>();
    const Listener& right = app.NodeAt("Right")->AddComponent<Listener>();

    // The last argument tells the two fingers apart.
    Send(Kind::Down, {100, 100}, 0);
    Send(Kind::Down, {900, 100}, 1);
    Send(Kind::Move, {102, 100}, 0);
    Send(Kind::Up, {900, 100}, 1);
    // A finger that lifts is gone from the screen, so exit follows the click without another move.
    EXPECT_EQ(right.heard, "enter down up click exit ");

    Send(Kind::Move, {900, 100}, 0);
    Send(Kind::Up, {900, 100}, 0);
    // Finger 0 is released over Right, but drag, up and end still go to Left, where it was
    // pressed, and no click is made of it.
    EXPECT_EQ(left.heard, "enter down begin drag exit drag up end ");
    // From the finger that passes over it, Right hears only enter and exit.
    EXPECT_EQ(right.heard, "enter down up click exit enter exit ");
}

TEST_F(PointerTest, AButtonMayDestroyItselfAndAPressElsewhereDeselects) {
    Load(R"(
  - {name: Stays, Rectangle: {Anchor: left, Size: 100}, Button: {}}
  - {name: Goes, Rectangle: {Size: 100}, Button: {}})");
    const Ref<Node> goes = app.NodeAt("Goes");
    // The node goes while its click is still being delivered, so nothing may use it once the
    // callback returns.
    goes->GetComponent<Button>()->OnClick.Add(goes, [&] { goes->DestroyNow(); });
    Click("Goes");
    EXPECT_FALSE(goes);

    Click("Stays");
    EXPECT_EQ(Selected(), "Stays");
    // Goes used to lie here, so the press now hits nothing and clears the selection.
    Click(Vec2(640, 360));
    EXPECT_EQ(Selected(), "nothing");
}

}  // namespace
}  // namespace engine

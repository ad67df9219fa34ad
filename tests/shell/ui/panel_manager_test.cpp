/*
 * Opens, closes and clicks through panels in a running game to check what the panel manager does
 * with layers, selection and screen size. The tests share one asset, a panel named Plain with two
 * buttons. They call the manager directly, while keys, clicks and time go through Play, so a delay
 * runs out only while a script plays.
 */
#include "shell/ui/panel_manager.h"

#include "../shell_test.h"
#include "base/device_facts.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "shell/ui/base_panel.h"

namespace shell {
namespace {

class PanelManagerTest : public ShellTest {
protected:
    PanelManagerTest() {
        // The buttons lie 400 apart on one line, so a tap to the left can get from Leave to First.
        game.WriteAsset("Panel/Plain.yaml", R"(
Image: {}
BasePanel: {DefaultSelectable: First, CancelSelectable: Leave}
children:
  - {name: First, Rectangle: {Size: [80, 80], Position: [-200, 0]}, Button: {}}
  - {name: Leave, Rectangle: {Size: [80, 80], Position: [200, 0]}, Button: {}}
)");
    }

    static PanelManager& Panels() { return *PanelManager::Instance; }
    static Ref<Node> Selected() { return The<EventSystem>().Selected(); }
};

TEST_F(PanelManagerTest, OpensACopyUnlessAskedToCheck) {
    // The attempt at layer 9 logs this message, and an error that is not allowed would fail the
    // test.
    Play("allow UI层级超过上限！ \n start Empty");
    const Ref<BasePanel> first = Panels().LoadPanel("Plain", 8);
    EXPECT_EQ(Panels().LoadPanel("Plain", 8, {}, true), first);
    EXPECT_NE(Panels().LoadPanel("Plain", 8), first);
    EXPECT_EQ(game.NodeAt("Layer8")->ChildCount(), 2);

    EXPECT_FALSE(Panels().LoadPanel("Plain", 9));
    EXPECT_THROW(Panels().LoadPanel("Plain", 0), std::out_of_range);
    EXPECT_THROW(Panels().LoadPanel("Missing", 1), std::runtime_error);
}

// On the keyboard as on a gamepad.
TEST_F(PanelManagerTest, AChildHandsTheSelectionBackInRealTime) {
    Play("start Empty \n wait 0.1 \n call GameManager.Pause");
    const Ref<BasePanel> parent = Panels().LoadPanel("Plain", 1);
    const Ref<BasePanel> child = Panels().LoadPanel("Plain", 2, parent->CancelSelectable);
    EXPECT_FALSE(parent->Active());
    EXPECT_TRUE(child->DefaultSelectable->IsSelected());

    // The first call starts a delay of 0.5 s, the second only logs. As the game is paused, the
    // delay must run in real time: the child still exists after 0.4 s and is gone after 0.6 s.
    child->DestroyPanel(0.5f);
    child->DestroyPanel(0.5f);
    EXPECT_EQ(game.log.Count("要销毁的Panel不存在！"), 1);
    Play("wait 0.4");
    EXPECT_TRUE(child);
    EXPECT_FALSE(parent->Active());
    Play("wait 0.2");
    EXPECT_FALSE(child);
    EXPECT_TRUE(parent->Active());
    EXPECT_TRUE(parent->CancelSelectable->IsSelected());
}

TEST_F(PanelManagerTest, AClickOnTheBackgroundLeavesTheSelectionToTheKeys) {
    Play("start Empty");
    const Ref<BasePanel> panel = Panels().LoadPanel("Plain", 1);
    EXPECT_EQ(Selected()->Name(), "First");
    Play("tap cancel");
    EXPECT_EQ(Selected()->Name(), "Leave");
    Play("click \n tap submit");
    EXPECT_EQ(Selected()->Name(), "Leave");
    Play("tap left");
    EXPECT_EQ(Selected()->Name(), "First");
    EXPECT_TRUE(Panels().IsPointerOverEntity());

    // No script is played before the next check, so a closing panel must stop counting at once.
    panel->DestroyPanel(1);
    EXPECT_FALSE(Panels().IsPointerOverEntity());
}

TEST_F(PanelManagerTest, FitsNarrowScreensAndNotches) {
    game.WriteAsset("Text/DiggingScreenPhone.txt", "One,Two");
    The<base::DeviceFacts>().model = "Two";
    Play("start Empty \n screen 1024 768");
    EXPECT_EQ(game.Get<Rectangle>("PauseButton")->AnchoredPosition().x, 100);
    EXPECT_EQ(Panels().LoadPanel("Plain", 1)->canvas->ReferenceResolution().y, 800);
    Play("screen 1920 1080");
    EXPECT_EQ(Panels().LoadPanel("Plain", 1)->canvas->ReferenceResolution().y, 600);
}

TEST_F(PanelManagerTest, ASceneOpensItsPanelOnce) {
    // Only the second loader asks for a pause, so isPausing shows that it took effect although the
    // panel was opened just once.
    game.StartScene(R"(
- PanelLoader: {LoadOnAwake: true, PanelName: Plain, PanelLayer: 3}
- CustomPanelLoader: {LoadOnAwake: true, PanelName: Plain, PanelLayer: 3, Pause: true}
)");
    EXPECT_EQ(game.NodeAt("Layer3")->ChildCount(), 1);
    EXPECT_TRUE(Manager().isPausing);
}

}  // namespace
}  // namespace shell

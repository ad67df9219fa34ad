/*
 * Works the touch settings panel by drags, clicks and keys and checks the stored setting as well
 * as the controls in the level. The fixture opens the panel from the pause menu of level 1-2, so
 * each test begins inside it. Positions are in a picture 1280 wide, whose halves meet at x 640.
 */
#include "touch_test.h"

namespace shell {
namespace {

class TouchSettings : public TouchTest {
protected:
    TouchSettings() {
        Play(R"(start Level1-2
                click PauseButton
                wait 0.6
                click InputSetting
                wait 0.6)");
    }

    void Close() {
        Play("click InputSettingPanel/Back \n until InputSettingPanel:exists == false");
    }
};

TEST_F(TouchSettings, DraggedButtonsStayInTheirHalvesAndSurviveARestart) {
    // A free joystick has no fixed place: dragging it does nothing and there is nothing to reset.
    Play("drag MoveButton 60 60 \n expect Reset:active == false");
    ExpectAt("MoveButton", {180, 120});

    // Once fixed by Lock, the button can be dragged. From (180, 120) by (900, -24) it would reach
    // x 1080 but is held at the middle, 640.
    Play("click Lock \n drag MoveButton 900 -24 \n drag JumpButton -120 60");
    ExpectAt("MoveButton", {640, 96});
    Play("click Swap");
    ExpectAt("JumpButton", {264, 180});
    EXPECT_LT(game.Number("JumpLabel:x"), game.Number("MoveLabel:x"));
    // After the swap the halves are exchanged, so the move button may now go right, from 640 to
    // 940, and the jump button left, from 264 to 204.
    Play("drag JumpButton -60 0 \n drag MoveButton 300 0");
    Close();
    ExpectAt("JumpKey", {204, 180});
    ExpectAt("MoveKnob", {940, 96});

    game.Restart();
    Play("start Level1-2");
    ExpectAt("JumpKey", {204, 180});
    ExpectAt("MoveKnob", {940, 96});
}

TEST_F(TouchSettings, AResetLeavesAFreeJoysticksPlaceAlone) {
    // The second click on Lock frees the joystick again, so Reset puts back only the jump button
    // and the move button's stored height stays near 150.
    Play(R"(click Lock
            drag MoveButton 0 60
            drag JumpButton 0 60
            click Lock
            click Reset
            expect Reset:active == false)");
    EXPECT_EQ(Setting().JumpButtonPositionY, 100);
    EXPECT_NEAR(Setting().MoveButtonPositionY, 150, 1);

    // With the joystick fixed once more, Reset covers its place too and only the lock itself
    // differs from the defaults.
    Play("click Lock \n click Reset");
    EXPECT_EQ(Setting(), InputSetting{.LockJoystick = true});
}

TEST_F(TouchSettings, KeysChooseTheTouchPanelWhichIsInForceAtOnce) {
    Play(R"(drag JumpButton 0 60
            expect Reset:active == true
            tap up
            tap submit
            expect TouchPanel:active == true
            expect VirtualJoystick:active == false
            expect Lock:active == false
            expect Reset:active == false
            expect InputSettingPanel/JumpTip:active == true
            tap down
            tap submit
            expect InputSettingPanel/JumpTip:x < 640)");
    // The tap area already fills the left half, with its centre at (320, 360), while the panel is
    // still open.
    ExpectAt("TapArea", {320, 360});
    Play("tap right \n tap submit \n until InputSettingPanel:exists == false");
}

}  // namespace
}  // namespace shell

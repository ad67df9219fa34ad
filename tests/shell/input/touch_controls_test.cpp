/*
 * Drives the game with simulated fingers through short text scripts, then reads positions, input
 * values and opacity back from the scene and the game manager. A test first loads a small scene or
 * the main menu, applies a control setting if it needs one, and then mixes script steps with
 * direct checks. Use takes a complete setting, so fields a test leaves out return to their
 * defaults. Script steps run in order on one game, so a finger left down stays down in later Play
 * calls until a step lifts it.
 */
#include <regex>

#include "base/files.h"
#include "engine/input/simulated_input.h"
#include "engine/render/camera.h"
#include "engine/ui/rectangle.h"
#include "support/source_folder.h"
#include "touch_test.h"

namespace shell {
namespace {

using Kind = PointerInput::Kind;

class TouchControls : public TouchTest {
protected:
    // The switch shares the player's x of 4, which puts it in view for the test that touches its
    // handle. Its operator gets an empty list of senders. Half a second of play passes before a
    // test sends input.
    void StartOnFlatGround() {
        game.StartScene(R"(
- {template: Prefab/Player, at: [4, -3.5]}
- template: Prefab/CameraRig
- template: Prefab/Layout/Horizontal
- name: ColoredPlatforms
- template: Prefab/Switch
  at: [4, -4]
  Operator: {SignalSenders: []}
)");
        Play("wait 0.5");
    }

    /// The first level's walkthrough, with one finger for walking and another for jumping.
    void PassFirstLevel(const std::string& moveArea, const std::string& jumpArea) {
        // The result of ReadFile is dereferenced without a check, so the walkthrough has to exist
        // in the source folder.
        std::string script =
            *base::ReadFile(support::SourceFolder() / "tests/walkthroughs/Level1-1.replay");
        // The left side is a regular expression searched for throughout the script, the right side
        // the lines that replace it. Walking is a press followed by a 40 pixel drag, about 33
        // canvas units at 1.2 pixels each. Two finger numbers are needed because jumps happen
        // while the walking finger is still down.
        const std::pair<std::string, std::string> touches[] = {
            {"hold right", "finger 1 down " + moveArea + "\nfinger 1 move 40 0"},
            {"release right", "finger 1 up"},
            {"tap jump", "finger 2 down " + jumpArea + "\nwait 0.08\nfinger 2 up"},
        };
        for (const auto& [key, touch] : touches) {
            script = std::regex_replace(script, std::regex(key), touch);
        }
        // A key command that survived the replacement, such as a hold in another direction, would
        // let the keyboard do part of the work. A failure here leaves this helper, not the calling
        // test, which still runs its own expectation.
        ASSERT_FALSE(std::regex_search(script, std::regex("\n(hold|release|tap) ")));
        game.WriteAsset("by_touch.replay", script);
        // The start button of the main menu takes two taps, as it does two clicks.
        Play("wait 1 \n finger 1 down Start \n finger 1 up \n finger 1 down Start \n finger 1 up");
        // The file is looked up by name and extension among the resources, so it must have been
        // written before this line.
        Play("include " + The<Resources>().Find("by_touch", ".replay")->path.string());
    }
};

TEST_F(TouchControls, TheJoystickAlonePassesTheFirstLevel) {
    Play("start MainMenu");
    PassFirstLevel("MoveKnob", "JumpKey");
    EXPECT_TRUE(GameManager::Instance->Helped());
}

// With the joystick off, the same drag and tap have to work on DragArea and TapArea. ChangeJump is
// on as well, so the level is also passed with the sides exchanged.
TEST_F(TouchControls, TheTouchPanelAlonePassesTheFirstLevel) {
    Play("start MainMenu");
    Use({.ChangeJump = true, .Joystick = false});
    PassFirstLevel("DragArea", "TapArea");
}

// Both sides are tried in one running scene. The second round therefore also checks that a new
// setting discards the place to which the first round's finger had pulled the joystick.
TEST_F(TouchControls, AFreeJoystickComesToTheFingerOnEitherSide) {
    StartOnFlatGround();
    for (const bool swapped : {false, true}) {
        Use({.ChangeJump = swapped});
        // Swapping mirrors the controls on the 1280 pixel width: 1280 - 180 = 1100 for the knob
        // and 1280 - 1136 = 144 for the jump key.
        ExpectAt("MoveKnob", {swapped ? 1100 : 180, 120});
        ExpectAt("JumpKey", {swapped ? 144 : 1136, 120});

        // MoveHalf covers half of the screen, so its centre lies at a quarter of the width, 320,
        // or at three quarters, 960.
        const float middle = swapped ? 960 : 320;
        Play("finger 1 down MoveHalf \n finger 1 move 6 0");
        // A drag of 6 pixels shifts the base by about 1. A base that followed the finger all the
        // way would be 5 pixels off, well outside the tolerance of 1.5.
        ExpectAt("KnobBase", {middle + 1, 360});
        Play("expect Player.IsMoving == true \n finger 1 move -200 90");
        // The finger is far beyond the knob's reach, so the knob stops 60 pixels left of its base.
        // The 90 pixels of vertical movement have no effect on its height.
        ExpectAt("MoveKnob", {middle + 1 - 60, 360});
        // The reach of 60 pixels divided by 1.2 gives the 50 units reported here, negative to the
        // left. The short wait after the lift gives the knob time to return.
        Play("expect MobileInputSystem.MoveHorizontal == -50 \n finger 1 up \n wait 0.1");
        // The knob comes back to the base where the finger had placed it, not to the corner it
        // started from.
        ExpectAt("MoveKnob", {middle + 1, 360});
        Play("expect Player.IsMoving == false");
    }
}

// A drag that begins on the half but off the knob yields no movement. One that begins on the knob
// does: 24 pixels divided by 1.2 gives 20 units, while the base keeps its corner position.
TEST_F(TouchControls, ALockedJoystickAnswersOnlyToItsKnob) {
    StartOnFlatGround();
    for (const bool swapped : {false, true}) {
        Use({.ChangeJump = swapped, .LockJoystick = true});
        Play(R"(finger 1 down MoveHalf
                finger 1 move 80 0
                expect MobileInputSystem.MoveHorizontal == 0
                finger 1 up
                finger 1 down MoveKnob
                finger 1 move 24 0)");
        EXPECT_NEAR(game.Number("MobileInputSystem.MoveHorizontal"), 20, 1);
        ExpectAt("KnobBase", {swapped ? 1100 : 180, 120});
        Play("finger 1 up");
    }
}

// The finger pulls left while the key pushes right, and the two must cancel. If one source
// replaced the other, the player would be moving after the wait.
TEST_F(TouchControls, KeysAndTouchAddUp) {
    StartOnFlatGround();
    Play(R"(finger 1 down MoveKnob
            finger 1 move -30 0
            hold right
            wait 0.1
            expect Player.IsMoving == false)");
}

TEST_F(TouchControls, ATapWithinOneFrameJumpsOnce) {
    StartOnFlatGround();
    // Six taps, so that some fall into frames that have no physics step.
    for (int tap = 0; tap < 6; ++tap) {
        // A jump shows as a change of colour, so the colour before this tap is kept for
        // comparison.
        const std::string sky = game.Query("ColorManager.colorType");
        // Press and release are sent back to back with no script step between them, so no frame
        // passes while the finger is down. The point is the jump key's place in the default
        // layout.
        for (const Kind kind : {Kind::Down, Kind::Up}) {
            SimulatePointer({kind, 1, {1136, 120}});
        }
        Play("wait 1.01 \n expect Player.IsStand == true \n expect ColorManager.colorType != " +
             sky);
    }
}

TEST_F(TouchControls, ASecondFingerOnASwitchWorksItAndDoesNotJump) {
    StartOnFlatGround();
    // Without the joystick, a touch on this side of the screen could count as a jump, which is
    // what the press on the switch must not do.
    Use({.Joystick = false});
    Play("finger 1 down DragArea");
    // The handle sits half a unit above the switch's position. The world point goes through the
    // main camera because pointers are given in screen pixels.
    const Vec2 handle = game.NodeAt("Switch")->Position() + Vec2(0, 0.5f);
    SimulatePointer({Kind::Down, 2, Camera::Main()->WorldToScreen(handle)});
    Play("wait 0.1 \n expect MobileInputSystem.IsJump == false");
    Play("expect Lever:Animator.State == Pull");
}

// Controls can go away while fingers are on them, either by hiding the UI or by a change of
// setting. The lift then happens while they are absent, so a state kept until the lift would leave
// the player walking or jumping for good.
TEST_F(TouchControls, NothingStaysHeldAfterTheControlsWereAway) {
    StartOnFlatGround();
    const std::string holdBoth =
        "finger 1 down MoveKnob\n finger 1 move 30 0\n finger 2 down JumpKey";
    const std::string liftBoth = "finger 1 up \n finger 2 up";
    const std::string expectRest =
        "expect MobileInputSystem.IsJump == false \n expect MobileInputSystem.MoveHorizontal == 0";

    // Rest is expected as soon as the UI is hidden, with both fingers still down, and again once
    // it is back.
    Play(holdBoth + "\n call GameManager.HideUI \n" + expectRest);
    Play(liftBoth + "\n call GameManager.ShowUI \n" + expectRest);

    // Here the joystick is taken away by a setting and restored by the default one, with the lift
    // in between.
    Play(holdBoth);
    Use({.Joystick = false});
    Play(liftBoth);
    Use({});
    Play(expectRest);
}

// After 4 seconds of idling the knob is still above 0.39, and within one more second it drops
// below 0.3. A click on the jump half brings it back. A held knob stays above 0.79 for 6 seconds,
// longer than the idle time, so holding counts as use. At the end the pressed key is visible at
// once while the untouched knob is still at 0.
TEST_F(TouchControls, TheJoystickFadesWhileIdleAndReturnsAtAPress) {
    StartOnFlatGround();
    Play(R"(wait 4
            expect MoveKnob:Image.Alpha > 0.39
            until MoveKnob:Image.Alpha < 0.3 within 1
            click JumpHalf
            wait 1
            expect MoveKnob:Image.Alpha > 0.39
            finger 1 down MoveKnob
            finger 1 move -30 0
            wait 6
            expect MoveKnob:Image.Alpha > 0.79
            finger 1 up
            wait 5.5
            expect JumpKey:Image.Alpha == 0
            finger 1 down JumpKey
            expect JumpKey:Image.Alpha > 0.79
            expect MoveKnob:Image.Alpha == 0)");
}

// Visibility follows the last kind of input: hidden after the menu was worked by key, shown after
// a touch, hidden again by a key and likewise by a gamepad button. The touch on the player shows
// that it need not land on a control.
TEST_F(TouchControls, AreSeenFromATouchUntilAKeyOrAPadIsUsed) {
    Play(R"(start MainMenu
            call GameManager.PassedChapter 1
            wait 0.2
            tap submit
            until scene == ChooseLevel
            until GameManager.IsLoading == false
            expect TouchControls:CanvasGroup.Alpha == 0
            finger 1 down Player
            finger 1 up
            expect TouchControls:CanvasGroup.Alpha == 1
            tap right
            expect TouchControls:CanvasGroup.Alpha == 0
            device gamepad
            finger 1 down JumpKey
            finger 1 up
            tap jump
            expect TouchControls:CanvasGroup.Alpha == 0)");
}

// On a screen of another shape, the picture has bars above and below.
TEST_F(TouchControls, StayInThePictureAndAwayFromTheEnding) {
    Play(R"(start MainMenu
            screen 1024 768
            call GameManager.PassedChapter 1
            wait 0.2
            tap submit
            until scene == ChooseLevel
            until GameManager.IsLoading == false
            finger 1 down Player
            finger 1 up)");
    const Rect picture = Camera::Main()->PixelRect();
    // Confirms that there is a bar at all, since otherwise the picture would fill the screen's
    // height and the loop would prove little. A 16 to 9 picture 1024 pixels wide would be 576
    // high, leaving 96 above and below.
    EXPECT_GT(picture.min.y, 1);
    for (const std::string control : {"PauseButton", "JumpKey", "MoveKnob"}) {
        const Node& node = *game.NodeAt(control);
        // The area is in the node's own coordinates, so its corners are converted to screen pixels
        // before they are compared with the picture.
        const Rect area = node.GetComponent<Rectangle>()->Area();
        EXPECT_GE(LocalToScreen(node, area.min).y, picture.min.y) << control;
        EXPECT_LE(LocalToScreen(node, area.max).y, picture.max.y) << control;
    }

    // An explicit ShowUI in the ending scene must not bring the controls back.
    Play(R"(call GameManager.LoadEnding
            until scene == 片尾
            call GameManager.ShowUI
            expect PauseButton:active == false
            expect TouchControls:active == false)");
}

TEST_F(TouchControls, AControlWithoutAPositionGetsTheUsualOne) {
    StartOnFlatGround();
    Use({.JumpButtonPositionX = 0, .JumpButtonPositionY = 0, .MoveButtonPositionX = 0});
    // The zeros for the jump button are replaced by its defaults, while the zero for the movement
    // side is kept as a position of its own.
    EXPECT_EQ(Setting(), InputSetting{.MoveButtonPositionX = 0});
    ExpectAt("JumpKey", {1136, 120});
}

// The level is opened three times: left early, played to the end of the tutorial, and entered once
// more afterwards.
TEST_F(TouchControls, TheTutorialHandsOverTheJumpAndThenTheWalkUntilItIsFinished) {
    const std::string openLevel = R"(wait 1
                                     tap submit
                                     until GameManager.IsLoading == false
                                     wait 0.5)";
    const std::string leave = R"(call GameManager.LoadMainMenu false, false
                                 until GameManager.IsLoading == false
                                 expect TouchControls:active == false)";
    Play("start MainMenu \n" + openLevel);
    // Leaving half a second into the level must also end the helping state, or it would carry over
    // to the next visit.
    Play(leave + "\n expect VirtualJoystick:VirtualJoystick.isHelping == false");

    // The tutorial starts over, since the first visit did not finish it. Jumping is released
    // first, and holding right for 3 seconds must not move the player past -8.9. After the jump,
    // walking is still locked at 1.7 seconds and its hint is shown a second later. Walking then
    // completes the tutorial and sets Helped.
    Play(openLevel + R"(
         expect Player.CanJump == false
         expect JumpKey:Image.Alpha == 0
         until Player.CanJump == true within 1
         hold right
         wait 3
         expect Player:x < -8.9
         expect JumpKey:Image.Alpha > 0
         expect JumpKeys:CanvasGroup.Alpha == 1
         expect MoveKnob:Image.Alpha == 0
         release right
         tap jump
         wait 1.7
         expect Player.CanHorizontalControl == false
         wait 1
         expect MoveKnob:Image.Alpha > 0
         expect MoveKeys:CanvasGroup.Alpha == 1
         expect GameManager.Helped == false
         hold right
         until GameManager.Helped == true within 0.5
         release right)");

    // With the tutorial finished, the player can jump as soon as the level opens.
    Play(leave + "\n" + openLevel + "\n expect Player.CanJump == true");
}

}  // namespace
}  // namespace shell

/*
 * Plays the Android program from its first scene by scripts and checks scenes, panels and the
 * calls recorded on the Java side. Each test makes its own Playtest, answers or prepares the
 * permission question, and then goes on with one of the two shared scripts if it needs the main
 * menu. The scripts wait for a state with "until" before they act on it, so their steps depend on
 * their order.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "support/game/playtest.h"
#include "support/java_journal.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

/// The first start asks for the consent to the terms, whose Agree logs in and leads on.
constexpr std::string_view FromSplashThroughTheConsent = R"(
    until scene == LoginScene
    include menus/agree.replay
    until scene == MainMenu
    expect GameManager.UID == pelorin__local
    until GameManager.IsLoading == false)";

// For a start after the consent was given: there is no agree.replay here, and two clicks lead on
// instead. The first has to wait for the invitation and the second for canEnter.
constexpr std::string_view FromSplashToMenu = R"(
    until scene == LoginScene
    until Invitation:active == true
    expect GameManager.UID == pelorin__local
    click
    until LoginScene.canEnter == true
    click
    until scene == MainMenu
    until GameManager.IsLoading == false)";

// Level1-1 is played to its end before the restart, so reaching Level1-2 from the same "tap
// submit" shows that the progress was kept.
TEST(AndroidLaunch, ALevelThatWasPassedIsRememberedAfterARestart) {
    support::Playtest game;
    game.Play("wait 0.5 \n expect scene == PermissionScene \n click Panel1/Yes");
    game.Play(FromSplashThroughTheConsent);
    game.Play("tap submit \n include Level1-1.replay");
    EXPECT_THAT(support::TakeJavaCalls(), Contains(HasSubstr("trackMissionSuccess")));

    // The permission is remembered too.
    game.Restart();
    game.Play(FromSplashToMenu);
    game.Play("tap submit \n until scene == Level1-2 within 5");
}

TEST(AndroidLaunch, LeavingALevelFromThePausePanelIsReportedAsAFailure) {
    support::Playtest game;
    game.Play("wait 0.5 \n click Panel1/Yes");
    game.Play(FromSplashThroughTheConsent);
    // Level1-1 must have finished loading before the pause button is clicked, and leaving takes
    // two steps, ToTitle and then the Accept of its panel.
    game.Play(R"(tap submit
                 until scene == Level1-1
                 until GameManager.IsLoading == false
                 click PauseButton
                 wait 0.3
                 click ToTitle
                 wait 0.3
                 click LeaveLevelPanel/Accept
                 until scene == MainMenu)");
    EXPECT_THAT(support::TakeJavaCalls(),
                Contains(HasSubstr("trackMissionFail[Level1-1, Level1-1, 1, 100]")));
}

TEST(AndroidLaunch, RefusingThePermissionDoesNotStopTheGame) {
    support::Playtest game;
    // The first panel is answered by taps instead of a click. It has to be gone before the No of
    // the second one is clicked, and the game must then still reach StartScene.
    game.Play(R"(wait 0.5
                 tap right
                 tap submit
                 wait 0.5
                 expect Panel1:active == false
                 click Panel2/No
                 until scene == StartScene within 0.2)");
}

TEST(AndroidLaunch, APermissionDeniedForGoodLeadsToTheSettings) {
    support::Playtest game;
    // The stream is a temporary, so the file is written and closed at the end of this statement.
    // The game was already started by the constructor, hence the restart that follows.
    std::ofstream(game.DataFolder() / "permissions.properties")
        << "android.permission.WRITE_EXTERNAL_STORAGE=denied\n";
    game.Restart();
    game.Play(R"(wait 0.5
                 expect Panel3:active == true
                 click Panel3/Yes
                 until scene == StartScene within 0.2)");
}

// A phone is played by touch from the first: the tutorial's hints lie on the controls.
TEST(AndroidLaunch, TheTouchControlsAreSeenInTheFirstLevel) {
    support::Playtest game;
    game.Play("wait 0.5 \n click Panel1/Yes");
    game.Play(FromSplashThroughTheConsent);
    // The controls are checked a while after loading has ended, and must be fully opaque by then.
    game.Play(R"(click Start
                 click Start
                 until scene == Level1-1
                 until GameManager.IsLoading == false
                 wait 1
                 expect TouchControls:CanvasGroup.Alpha == 1)");
}

}  // namespace

/*
 * Follows the start of the game from the splash screens through the title, consent and login to
 * the main menu. The platform SDK is played by a channel that records the calls it gets, while the
 * tests answer through ZRSDKCallbackImpl as the SDK would. TakeCalls also empties the record, so
 * each check sees only the calls since the last one. Consent given in one run is found again after
 * game.Restart.
 */
#include "../shell_test.h"
#include "shell/flow/login_panel.h"
#include "shell/sdk/zrsdk_callback_impl.h"

namespace shell {
namespace {

using testing::Contains;
using testing::ElementsAre;

class StartUpTest : public ShellTest {
protected:
    static ZRSDKCallbackImpl& Results() { return ZRSDKCallbackImpl::Instance(); }

    /// The seconds from two splashes of 2 s, one of them only for "bili", to the title.
    double SplashSeconds(std::string_view script = "") {
        // The third splash is inactive, so its 9 s must never show up in the measured time.
        game.StartScene(R"(
- StartScene:
    flashScreens:
      - {canvasGroup: All, flashTime: 2}
      - {canvasGroup: Bili, flashTime: 2, enabledChannels: [bili]}
      - {canvasGroup: All, flashTime: 9, active: false}
- {name: All, CanvasGroup: {}}
- {name: Bili, CanvasGroup: {}}
)");
        // The clock is read before the script runs, so time spent in the script counts too.
        const double start = The<Time>().Now();
        Play(script);
        Play("until scene == LoginScene");
        return The<Time>().Now() - start;
    }

    /// The title on a device where the terms were accepted before.
    void StartAcceptedTitle() {
        // Consent has to be set before the title loads, or the title would open the LoginPanel as
        // on a first start.
        Play("start Empty as LoginScene");
        Manager().SetConfirmedPrivacy(true);
        Play("call GameManager.LoadSceneDirectly LoginScene \n wait 0.1");
    }
};

TEST_F(StartUpTest, SplashesFollowTheChannel) {
    // The second splash adds 3 s: its hold of 2 s and 1 s around it. With an empty channel id it
    // is shown as well, just as for bili.
    for (const auto& [id, seconds] : {std::pair{"pelorin", 3.5}, {"bili", 6.5}, {"", 6.5}}) {
        game.Restart();
        // After a restart the SDK is bound to the fixture's channel again, before the start-up
        // calls it.
        platform_sdk::ZRSDK::Instance().Bind(channel);
        channel.id = id;
        Play("allow set channel id value is null or empty!");
        EXPECT_NEAR(SplashSeconds(), seconds, 0.15) << id;
    }
}

TEST_F(StartUpTest, SkippingLeavesHalfASecondOfTheHold) {
    // One splash takes 3.5 s in full; cutting its hold from 2 s to 0.5 s leaves 2 s.
    EXPECT_NEAR(SplashSeconds("call StartScene.Skip"), 2, 0.15);
}

TEST_F(StartUpTest, TheVariantScreenCanBeSkippedAfterTwoSeconds) {
    game.StartScene("- StartCanvas: {WaitTime: 5}");
    // The skip at 1 s comes too early and must not be remembered, so nothing is loading at 3 s.
    // The second skip then works at once, well before the WaitTime of 5 s runs out.
    Play(R"(wait 1
            call StartCanvas.Skip
            wait 2
            expect GameManager.IsLoading == false
            call StartCanvas.Skip
            until GameManager.currentScene == MainMenu within 0.6)");
    EXPECT_THAT(channel.TakeCalls(), ElementsAre("init"));
}

TEST_F(StartUpTest, TheTitleAsksForALoginUntilItHasOneAndThenTellsTheStory) {
    StartAcceptedTitle();
    Play("expect LoginPanel:exists == false");
    Results().OnInitSuccess();
    // After the cancelled login the channel is asked once more, and the story stays hidden as long
    // as no login has succeeded.
    Results().OnLoginCancel();
    Play("click \n expect Invitation:active == false");
    EXPECT_THAT(channel.TakeCalls(), ElementsAre("init", "login", "login"));

    Results().OnLoginSuccess("");
    // The story cannot be left too soon: the click after 2.5 s starts no load, but the submit half
    // a second later does, here from a gamepad.
    Play(R"(expect Invitation:active == true
            tap submit
            wait 2.5
            click
            expect GameManager.IsLoading == false
            wait 0.5
            device gamepad
            tap submit
            until scene == MainMenu within 1.1)");
}

TEST_F(StartUpTest, TheFirstStartAsksForConsentWhichNeedsTheTickLogsInAndIsStored) {
    Play("start LoginScene \n wait 1 \n expect LoginPanel:exists == true");
    Results().OnInitSuccess();
    // Without consent a successful init must not lead to a login.
    EXPECT_THAT(channel.TakeCalls(), ElementsAre("init"));
    // Agree is pressed once by click and nothing may be sent to the channel, because the box is
    // not ticked. The two links only open their pages.
    Play("click Agree \n click Eula \n click Privacy \n tap submit");
    EXPECT_THAT(channel.TakeCalls(), ElementsAre());
    EXPECT_THAT(game.GetDriver().OpenedPages(), Contains(LoginPanel::EULAURL()));
    EXPECT_THAT(game.GetDriver().OpenedPages(), Contains(LoginPanel::PRIVACYPOLICYURL()));

    // Accept ticks the box, and the keys then move to the button and press it, which starts the
    // login.
    Play("click Accept \n tap down \n tap right \n tap submit");
    EXPECT_THAT(channel.TakeCalls(), ElementsAre("login"));
    // Consent is stored only when the login succeeds; until then a player who stops here is asked
    // again.
    EXPECT_FALSE(Manager().ConfirmedPrivacy());

    Results().OnLoginSuccess("");
    Play(R"(until scene == MainMenu
            expect GameManager.ConfirmedPrivacy == true
            wait 0.1
            expect LoginPanel:exists == false)");
    EXPECT_FALSE(Manager().IsConfirmingLoginState);

    // The next start goes straight to the title's login.
    channel.TakeCalls();
    game.Restart();
    platform_sdk::ZRSDK::Instance().Bind(channel);
    Play("start LoginScene \n wait 1 \n expect LoginPanel:exists == false");
    Results().OnInitSuccess();
    EXPECT_THAT(channel.TakeCalls(), ElementsAre("init", "login"));
}

TEST_F(StartUpTest, TheTitlesLinkShowsTheTermsAndLeadsBack) {
    StartAcceptedTitle();
    // The terms open in their own panel over the title. Of the two cancels the first closes it,
    // and the second, coming while it closes, must neither quit the game nor start the title's
    // story.
    Play(R"(click Terms
            wait 0.5
            expect LoginPanel:exists == false
            click TermsPanel/Eula
            tap right
            tap submit
            tap cancel
            tap cancel
            wait 0.6
            expect quitting == false
            expect TermsPanel:exists == false
            expect LoginSceneCanvas:LoginScene.running == false)");
    EXPECT_THAT(game.GetDriver().OpenedPages(), Contains(LoginPanel::EULAURL()));
    EXPECT_THAT(game.GetDriver().OpenedPages(), Contains(LoginPanel::PRIVACYPOLICYURL()));
}

TEST_F(StartUpTest, BackingOutOfTheConsentAtTheFirstStartEndsTheGameWithoutAQuestion) {
    // The first cancel leaves the game running. The next one, 0.1 s later, ends it without the
    // ExitConfirmPanel, and no consent is stored.
    Play(R"(start LoginScene
            wait 0.5
            tap cancel
            expect quitting == false
            wait 0.1
            tap cancel
            expect quitting == true
            expect ExitConfirmPanel:exists == false)");
    EXPECT_FALSE(Manager().ConfirmedPrivacy());
}

}  // namespace
}  // namespace shell

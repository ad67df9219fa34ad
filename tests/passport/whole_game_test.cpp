// The passport's roads as a player goes them: from the title screen, through the desktop back end.

#include <gtest/gtest.h>

#include "base/files.h"
#include "base/text.h"
#include "engine/core/services.h"
#include "local_service/local_service.h"
#include "passport/vantorel_account_data.h"
#include "support/game/playtest.h"

namespace passport {
namespace {

using local_service::Certification;

constexpr const char* Password = "warm-embers";
constexpr const char* IdCard = "110101199001010000";

class PassportInTheGame : public testing::Test {
protected:
    /// Ends in the passport's login window, which the consent at the first start asks for.
    PassportInTheGame() {
        Service().PlayPhoneByHand();
        game.Play(R"(
            until scene == LoginScene
            include menus/agree.replay
            wait 2
            click /ZRSDKLopper/ZRSDKQrCodeLoginPanel/BackGround/SwitchAccountButton
            wait 0.2)");
    }

    static local_service::LocalService& Service() {
        return engine::The<local_service::LocalService>();
    }

    void Click(const std::string& window, const std::string& control) {
        game.Play("click /VTRootCanvas/VT" + window + "Panel/BackGround/" + control + "\nwait 0.2");
    }

    void Type(const std::string& text) { game.Play("type " + text + "\nwait 0.2"); }

    /// Ends the welcome, or on the title asks for a login.
    void ClickScreen() { game.Play("click \n wait 0.2"); }

    void LogInByPassword(local_service::Account account) {
        account.passportId = "ann";
        account.uid = "1";
        Service().SaveAccount(account, Password);
        Click("Login", "LoginPlane/SwitchAccountLoginButton");
        Type("ann");
        game.Play("key Tab");
        Type(Password);
        Click("AccountLogin", "VTAgreementPanel/AgreementToggle");
        Click("AccountLogin", "LoginButton");
        ClickScreen();
    }

    void SubmitIdentity() {
        Type("安宁");
        game.Play("key Tab");
        Type(IdCard);
        Click("VerifyName", "ConfirmButton");
    }

    /// From the free title screen, by the saved token.
    void TryAgain() {
        game.Play("expect GameManager.LoginSuccssfully == false");
        ClickScreen();
        ClickScreen();
    }

    void ExpectMainMenuOf(const std::string& passportId) {
        EXPECT_EQ(game.Query("GameManager.UID"),
                  "pelorin__" + Service().FindAccount(passportId).value().uid);
        // The first login after the consent leads there by itself.
        game.Play("until scene == MainMenu");
    }

    /// From the main menu, when it has come into view.
    void SwitchAccountInTheSettings() {
        game.Play(R"(until GameManager.IsLoading == false
                     wait 0.5
                     click Option
                     click Option
                     wait 0.6
                     click SwitchAccount
                     wait 0.5)");
    }

    /// Quits, and searches the log and every file.
    void ExpectNoSecretWritten() {
        const std::string token = VantorelAccountData::Instance().token;
        game.Restart();
        std::string written = base::Join(game.log.Lines(), "\n");
        for (const auto& entry : std::filesystem::recursive_directory_iterator(game.DataFolder())) {
            written += entry.is_regular_file() ? base::ReadFile(entry.path()).value_or("") : "";
        }
        for (const char* secret : {token.c_str(), Password, IdCard}) {
            EXPECT_FALSE(base::Contains(written, secret)) << secret;
        }
    }

    support::Playtest game;
};

TEST_F(PassportInTheGame, ANewcomerComesBySmsAndGivesARealNameOnceTheServiceIsBack) {
    Type("13800000001");
    Click("Login", "VTAgreementPanel/AgreementToggle");
    Click("Login", "LoginPlane/NextButton");
    Type(Service().LastCode().code);
    ClickScreen();

    Service().Break("/v3/verifyCardId");
    SubmitIdentity();
    game.Play("wait 10");
    Click("VerifyName", "VTTitlePanel/CloseButton");

    Service().Restore();
    TryAgain();
    SubmitIdentity();
    ExpectMainMenuOf("13800000001");

    // Its phone is bound, and shown masked as the code step showed it.
    SwitchAccountInTheSettings();
    game.Play("expect AcountDropdown/Label:Text.Text == 138****0001");
    Click("UserCenter", "BottomPanel/SecurityCenter");
    game.Play(R"(expect BindPhoneButton:active == false
                 expect PhoneInfoItem:active == true)");
    EXPECT_EQ(game.Query("InfoPanel/AccountText:Text.Text"), "账号：138****0001");
    ExpectNoSecretWritten();
}

TEST_F(PassportInTheGame, SwitchingTheAccountOffersTheSavedOnesAndANewOne) {
    LogInByPassword({});
    ExpectMainMenuOf("ann");
    SwitchAccountInTheSettings();
    game.Play(R"(expect GameManager.LoginSuccssfully == false
                 expect /VTRootCanvas/VTUserCenterPanel:active == true
                 expect AcountDropdown/Label:Text.Text == ann
                 wait 0.6
                 expect Option:MenuButton.IsSelected == false
                 expect Start:MenuButton.IsSelected == false)");
    Click("UserCenter", "BottomPanel/OtherAccountLogin");
    game.Play(R"(wait 1
                 expect /VTRootCanvas/VTLoginPanel:active == true
                 expect GameManager.LoginSuccssfully == false)");
}

TEST_F(PassportInTheGame, AfterAFailedFaceCheckTheNextTapAsksAgain) {
    game.Play("allow ZRSDK login failed");
    LogInByPassword({.needsFaceCheck = true});
    Click("FaceDetectTips", "ContentPanel/FinishButton");

    TryAgain();
    Service().Break("/v3/player/refresh");
    Click("FaceDetectTips", "ContentPanel/FinishButton");
    game.Play("wait 10");

    TryAgain();
    Service().Restore();
    Service().PassFaceCheck("ann");
    Click("FaceDetectTips", "ContentPanel/FinishButton");
    EXPECT_EQ(game.GetDriver().OpenedPages().size(), 3u);
    ExpectMainMenuOf("ann");
    ExpectNoSecretWritten();
}

TEST_F(PassportInTheGame, AMinorIsRemindedPlaysAndIsSentAway) {
    LogInByPassword({.certification = Certification::Minor, .leftSeconds = 10});
    game.Play("expect GameManager.LoginSuccssfully == false");
    Click("AntiAddictionRemind", "Button");
    ExpectMainMenuOf("ann");

    game.Play("until /VTRootCanvas/VTAntiAddictionExitPanel:exists == true");
    Click("AntiAddictionExit", "Button");
    game.Play("expect quitting == true");
    ASSERT_TRUE(Service().WaitForRequests("/v3/gameLoginLogout", 2));
    const auto reports = Service().Requests("/v3/gameLoginLogout");
    EXPECT_EQ(reports[0].Param("onLineTag") + reports[1].Param("onLineTag"), "10");
    EXPECT_EQ(reports[1].Param("uid"), "1");
}

// The keys keep a control in the main menu once the choice of account is closed or taken.
TEST_F(PassportInTheGame, AfterTheChoiceOfAccountIsClosedTheSettingsButtonHasTheKeys) {
    LogInByPassword({});
    ExpectMainMenuOf("ann");
    SwitchAccountInTheSettings();
    Click("UserCenter", "VTTitlePanel/CloseButton");
    game.Play("wait 0.6\nexpect Option:MenuButton.IsSelected == true");
}

TEST_F(PassportInTheGame, AfterAnAccountIsChosenTheSettingsButtonHasTheKeys) {
    LogInByPassword({});
    ExpectMainMenuOf("ann");
    SwitchAccountInTheSettings();
    Click("UserCenter", "BottomPanel/LoginButton");
    ClickScreen();
    game.Play(R"(until GameManager.LoginSuccssfully == true within 10
                 wait 0.6
                 expect Option:MenuButton.IsSelected == true
                 tap submit
                 wait 0.6
                 expect MenuOptionPanelMobile:exists == true)");
}

}  // namespace
}  // namespace passport

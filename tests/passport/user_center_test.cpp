#include "base/settings_store.h"
#include "engine/ui/dropdown.h"
#include "passport/user_account_db.h"
#include "passport/vt_config.h"
#include "passport_test.h"

namespace passport {
namespace {

constexpr auto loginButton = "BottomPanel/LoginButton";
constexpr auto phoneField = "MiddlePanel/PhoneInputPanel/PhoneInputField";
constexpr auto codeField = "MiddlePanel/CaptchaInputPanel/CaptchaInputField";
constexpr auto sendButton = "MiddlePanel/CaptchaInputPanel/GetCaptchaButton";
constexpr auto bindButton = "MiddlePanel/ConfirmButton";

/// Has four saved accounts, of which "ann" logged in last and "cy" is the current one.
class PassportUserCenter : public PassportTest {
protected:
    PassportUserCenter() {
        int number = 0;
        for (const char* name : {"ann", "bob", "cy", "di"}) {
            VantorelAccountData account;
            account.passportId = name;
            account.uid = std::to_string(++number);
            account.certification = "0";
            account.loginTimeStamp = 100 - number;
            Service().SaveAccount({.passportId = name, .uid = account.uid});
            account.token = Service().IssueToken(name);
            Saved().AddAccountData(name, account);
        }
        VantorelAccountData::Instance() = Saved().GetAccountData("cy").value();
    }

    static UserAccountDB& Saved() { return UserAccountDB::Instance(); }

    static void SetSavedFlag(const std::string& name, bool VantorelAccountData::*flag, bool value) {
        VantorelAccountData account = Saved().GetAccountData(name).value();
        account.*flag = value;
        Saved().AddAccountData(name, account);
    }

    void Open() {
        Sdk().OpenUserCenter(false);
        Settle();
    }

    void OpenSecurity() {
        Open();
        Click("BottomPanel/SecurityCenter");
    }

    std::vector<std::string> Offered() const {
        return game.Get<engine::Dropdown>(PathOf("AcountDropdown"))->Options();
    }

    void ClickInList(const std::string& control) {
        Click("AcountDropdown");
        Click("AcountDropdown/List/" + control);
    }
};

TEST_F(PassportUserCenter, OffersThreeAccountsAndSwitchesToTheChosenOne) {
    Open();
    EXPECT_THAT(Offered(), ElementsAre("cy", "bob", "ann"));
    Click("VTTitlePanel/CloseButton");
    SetSavedFlag("ann", &VantorelAccountData::autoLogin, false);
    Open();
    EXPECT_THAT(Offered(), ElementsAre("cy", "di", "bob"));

    Click("AcountDropdown");
    EXPECT_EQ(game.NodeAt(PathOf("AcountDropdown/Arrow"))->LocalRotation(), 180);
    Click("AcountDropdown/List/Item2");
    Click(loginButton);
    DismissWelcome();
    EXPECT_THAT(TakeResults(), ElementsAre("LoginSuccess 2"));
}

TEST_F(PassportUserCenter, HandsOtherLoginsToTheHostOrTheLoginWindow) {
    SetSavedFlag("bob", &VantorelAccountData::isLoginByQrCode, true);
    Open();
    ClickInList("Item1");
    Click(loginButton);
    Open();
    Click("BottomPanel/OtherAccountLogin");
    EXPECT_EQ(OpenWindows(), "");
    EXPECT_THAT(TakeResults(),
                ElementsAre("QrCodeAutoLogin " + Saved().GetAccountData("bob")->token,
                            "LoginAccordingToGameConfig"));

    Service().Answer("/v3/loginByToken", R"({"code":9,"msg":"登录已过期"})");
    Open();
    Click(loginButton);
    EXPECT_EQ(Tip(), "登录已过期");
    EXPECT_THAT(Windows().Stack(), ElementsAre("Login"));
    EXPECT_EQ(Service().Requests("/v3/loginByToken").size(), 1u);
}

TEST_F(PassportUserCenter, TheCurrentAccountLogsInBeforeItIsSaved) {
    Saved().RemoveAccountData("cy");
    Open();
    Click(loginButton);
    DismissWelcome();
    EXPECT_THAT(TakeResults(), ElementsAre("LoginSuccess 3"));
}

TEST_F(PassportUserCenter, DeletesAnAccountOnlyWhenConfirmedAndNeverTheChosenOne) {
    Open();
    ClickInList("Item1/DeleteButton");
    EXPECT_EQ(TextOf("ConfirmDeleteDialog/Card/AccountText"), "bob");
    Click("ConfirmDeleteDialog/Card/CancelButton");
    ClickInList("Item2/DeleteButton");
    Click("ConfirmDeleteDialog/Card/ConfirmButton");
    EXPECT_THAT(Offered(), ElementsAre("cy", "bob"));
    EXPECT_FALSE(Saved().GetAccountData("ann"));

    ClickInList("Item0/DeleteButton");
    Click("ConfirmDeleteDialog/Card/ConfirmButton");
    EXPECT_TRUE(Saved().GetAccountData("cy"));
    ClickInList("Item0");
    EXPECT_EQ(TextOf("AcountDropdown/Label"), "bob");
}

TEST_F(PassportUserCenter, BindsAPhoneToTheCurrentAccount) {
    The<base::SettingsStore>().Set("SelectedAccount", "ann");
    OpenSecurity();
    Click("InfoPanel/BindPhoneButton");
    Click(sendButton);
    EXPECT_TRUE(IsRejected(phoneField) && IsShown("MiddlePanel/PhoneTipsText"));
    Fill(phoneField, "13900000003");
    Click(sendButton);
    Fill(codeField, "none");
    Click(bindButton);
    EXPECT_TRUE(IsRejected(codeField) && IsShown("MiddlePanel/CaptchaTipsText"));
    Fill(codeField, Service().LastCode().code);
    Click(bindButton);

    EXPECT_EQ(Tip(), "成功绑定手机号");
    EXPECT_EQ(TextOf("InfoPanel/PhoneInfoItem/Text"), "绑定手机 139****0003");
    EXPECT_FALSE(IsShown("InfoPanel/BindPhoneButton"));
    EXPECT_EQ(Service().FindAccount("cy")->boundPhone, "13900000003");
    EXPECT_EQ(Saved().GetAccountData("cy")->fuzzyMobile, "139****0003");
    EXPECT_THAT(TakeReports(), ElementsAre(R"(vtBindPhone:failure{"uid":"3"})",
                                           R"(vtBindPhone:success{"uid":"3"})"));
}

TEST_F(PassportUserCenter, TheBindCodeWaitsAMinuteAndUnreadableAnswersBindNothing) {
    game.Play("allow ZR_VT");
    const std::string label = std::string(sendButton) + "/Text";
    OpenSecurity();
    Click("InfoPanel/BindPhoneButton");
    Fill(phoneField, "13900000003");
    Click(sendButton);
    EXPECT_EQ(TextOf(label), "59s后重发");
    Fill(phoneField, "13900000004");
    Click(sendButton);
    EXPECT_EQ(Service().Requests("/v3/sendSmsCaptcha").size(), 1u);
    Wait(61);
    EXPECT_EQ(TextOf(label), "重新发送");

    Fill(codeField, "1");
    for (const char* body : {"", "{}", R"({"code":65537,"fuzzyMobile":"1"})", R"({"code":1})"}) {
        Service().Answer("/v3/bindPhone", body);
        Click(bindButton);
        EXPECT_EQ(OpenWindows(), "BindPhone") << body;
        EXPECT_THAT(TakeReports(), ElementsAre(R"(vtBindPhone:failure{"uid":"3"})")) << body;
    }
    EXPECT_EQ(VantorelAccountData::Instance().fuzzyMobile, "");
}

TEST_F(PassportUserCenter, TheSecurityWindowLeadsToVerificationAndCancellation) {
    OpenSecurity();
    EXPECT_EQ(TextOf("InfoPanel/AccountText"), "账号：cy");
    EXPECT_FALSE(IsShown("InfoPanel/VerifyNameInfoItem"));
    Click("CancelAccountButton");
    EXPECT_THAT(game.GetDriver().OpenedPages(), ElementsAre(Service().Url("/cancel-account")));

    VTConfig::Instance().cancelAccountUrl.clear();
    Click("InfoPanel/VerifyNameButton");
    Fill("VerifyNamePanel/NameInputField", "测试");
    Fill("VerifyNamePanel/IdCardInputField", "110101199001010000");
    Click("ConfirmButton");
    ASSERT_EQ(OpenWindows(), "Security");
    EXPECT_EQ(TextOf("InfoPanel/VerifyNameInfoItem/Text"), "实名信息 110***********0000");
    EXPECT_FALSE(IsShown("InfoPanel/VerifyNameButton") || IsShown("CancelAccountButton"));
    Click("VTTitlePanel/GoBackButton");
    EXPECT_EQ(OpenWindows(), "UserCenter");
}

}  // namespace
}  // namespace passport

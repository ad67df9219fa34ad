#include "engine/ui/event_system.h"
#include "passport/vt_config.h"
#include "passport_test.h"

namespace passport {
namespace {

constexpr auto accountField = "AccountInputPlane/AccountInputField";
constexpr auto firstBox = "SmsCaptchatInputPlane/InputField/InputImage0";
constexpr auto closeButton = "VTTitlePanel/CloseButton";

class PassportLogin : public PassportTest {
protected:
    PassportLogin() {
        Service().SaveAccount({.passportId = "ann", .uid = "1", .phone = "13800000001"});
    }

    void LoginBySms() {
        AskForCode("ann");
        Type(Service().LastCode().code);
        DismissWelcome();
    }

    /// The six boxes, with "_" after the one that has the cursor.
    std::string Boxes() const {
        std::string shown;
        for (int i = 0; i < 6; ++i) {
            const std::string box = fmt::format("SmsCaptchatInputPlane/InputField/InputImage{}", i);
            shown += TextOf(box + "/Digit") + (IsShown(box + "/Cursor") ? "_" : "");
        }
        return shown;
    }
};

TEST_F(PassportLogin, BySmsAndThenByTheSavedToken) {
    Login();
    AskForCode("ann");
    EXPECT_EQ(TextOf("TipsPlane/TipsText"), "验证码已发送至 138****0001");
    Type(Service().LastCode().code);
    EXPECT_EQ(TextOf("LoginTipText"), "ann，欢迎您");
    EXPECT_THAT(host.results, IsEmpty());
    DismissWelcome();

    EXPECT_THAT(TakeResults(), ElementsAre("LoginSuccess 1"));
    EXPECT_THAT(TakeReports(),
                ElementsAre("vtLoginBegin:", "vtOpenLoginPage:", "pelorin_verify 1 1 -1 3 NA",
                            "pelorin_verify 2 1 -1 3 NA", R"(vtLoginResult:success{"uid":"1"})",
                            "pelorin_verify 3 1 timed 2 NA 1"));
    EXPECT_EQ(OpenWindows(), "");
    EXPECT_FALSE(The<engine::EventSystem>().Selected());

    Restart();
    Login();
    std::string counted;
    while (OpenWindows() == "OverLogin" && counted.size() < 40) {
        counted += counted.ends_with(TextOf("CountdownText")) ? "" : TextOf("CountdownText");
        game.GetDriver().Step();
    }
    EXPECT_EQ(counted, "5秒4秒3秒2秒1秒");
    EXPECT_THAT(TakeResults(), ElementsAre("LoginSuccess 1"));
    EXPECT_EQ(host.reports.back(), "pelorin_verify 3 1 timed 1 NA 1");
    ExpectKeptSecret(host.token);
}

// A phone number names the account everywhere as the code step names the phone.
TEST_F(PassportLogin, ANewcomersPhoneIsMaskedInTheWelcomeAsInTheCodeStep) {
    Login();
    AskForCode("13800000009");
    EXPECT_EQ(TextOf("TipsPlane/TipsText"), "验证码已发送至 138****0009");
    Type(Service().LastCode().code);
    EXPECT_EQ(TextOf("LoginTipText"), "138****0009，欢迎您");
    EXPECT_EQ(Service().FindAccount("13800000009").value().boundPhone, "13800000009");
}

TEST_F(PassportLogin, TheSavedTokenIsLeftAloneOnRequestAndDroppedWhenRefused) {
    Login();
    LoginBySms();
    Sdk().Logout("False");
    Login(Json::Object({{"isSwitchAccount", true}}));
    EXPECT_EQ(OpenWindows(), "Login");
    Click(closeButton);
    EXPECT_THAT(Service().Requests("/v3/loginByToken"), IsEmpty());

    Service().Answer("/v3/loginByToken", R"({"code":9,"msg":"登录已过期"})");
    Login();
    EXPECT_EQ(OpenWindows(), "Login");
    EXPECT_EQ(Tip(), "登录已过期");
    EXPECT_EQ(host.reports.back(), "pelorin_verify 3 2 timed 1 登录已过期");
    EXPECT_FALSE(Sdk().HasLoginToken());
}

TEST_F(PassportLogin, SwitchingAutoLoginOffIsRemembered) {
    Login();
    Click("LoginPlane/AutoLoginToggle");
    LoginBySms();
    Restart();
    Login();

    EXPECT_EQ(OpenWindows(), "Login");
    EXPECT_TRUE(Sdk().HasLoginToken());
}

TEST_F(PassportLogin, TheFirstWindowHoldsBackAndShowsRefusals) {
    Login();
    Click("LoginPlane/NextButton");
    EXPECT_EQ(Tip(), "");
    Click(accountField);
    Type("nobody&co");
    Click("LoginPlane/NextButton");
    EXPECT_EQ(Tip(), "请先阅读并同意相关协议");
    EXPECT_THAT(Service().Requests("/v3/loginCaptcha"), IsEmpty());

    Click("VTAgreementPanel/AgreementToggle");
    Click("LoginPlane/NextButton");
    EXPECT_EQ(Service().Requests("/v3/loginCaptcha").at(0).Param("passportId"), "nobody&co");
    EXPECT_TRUE(IsShown("AccountInputPlane/LoginFailTips") && IsRejected(accountField));

    Click("AccountInputPlane/AccountInputField/ClearButton");
    EXPECT_FALSE(IsShown("AccountInputPlane/LoginFailTips") || IsRejected(accountField));
    Type("ann");
    game.Play("key Return");
    Settle();
    EXPECT_EQ(OpenWindows(), "SmsLogin");
}

TEST_F(PassportLogin, TheConfigurationDecidesWhatTheFirstWindowOffers) {
    Login();
    EXPECT_TRUE(IsShown("VTTitlePanel/TitleLogo") && IsShown("VTAgreementPanel") &&
                IsShown("LoginPlane/SwitchAccountLoginButton"));
    game.Play("hover " + PathOf("VTTitlePanel/QrCodeButton"));
    EXPECT_TRUE(IsShown("VTTitlePanel/QRCodeLoginTips"));
    Click("VTTitlePanel/QrCodeButton");
    EXPECT_EQ(OpenWindows(), "");
    EXPECT_THAT(TakeResults(), ElementsAre("ScanQrCodeLogin"));

    Service().Answer("/v3/config", R"({"code":1,"config":{"hidePelorinTitle":true}})");
    Init();
    VTConfig::Instance().enableQRLogin = false;
    Login();
    for (const char* hidden :
         {"VTTitlePanel/TitleLogo", "VTTitlePanel/QrCodeButton", "VTTitlePanel/QRCodeLoginTips",
          "VTAgreementPanel", "LoginPlane/SwitchAccountLoginButton"}) {
        EXPECT_FALSE(IsShown(hidden)) << hidden;
    }
    EXPECT_EQ(TextOf("VTTitlePanel/TitleText"), "登录");
    Type("ann");
    Click("LoginPlane/NextButton");
    EXPECT_EQ(OpenWindows(), "SmsLogin");
}

TEST_F(PassportLogin, CancelsFromEitherWindowAndCanBeTriedAgain) {
    Login();
    AskForCode("ann");
    Click("VTTitlePanel/GoBackButton");
    EXPECT_EQ(OpenWindows(), "Login");
    Click(closeButton);
    Login();
    AskForCode("ann");
    Click(closeButton);
    EXPECT_EQ(OpenWindows(), "");
    EXPECT_EQ(host.reports.back(), "vtLoginResult:cancelled");

    Login();
    LoginBySms();
    EXPECT_THAT(TakeResults(), ElementsAre("LoginCancel 4 LoginCancel", "LoginCancel 4 LoginCancel",
                                           "LoginSuccess 1"));
}

TEST_F(PassportLogin, TheBoxesFollowAWrongCodeAndItsCorrection) {
    Service().Answer("/v3/loginBySms", R"({"code":9,"msg":"验证码错误"})");
    Login();
    AskForCode("ann");
    EXPECT_EQ(Boxes(), "_");
    Type("123");
    Click("TipsPlane");
    Type("456");
    Type("7");
    EXPECT_EQ(Boxes(), "123456_");
    EXPECT_EQ(Service().Requests("/v3/loginBySms").size(), 1u);
    EXPECT_EQ(TextOf("SmsCaptchatInputPlane/LoginFailTips"), "验证码错误");
    EXPECT_TRUE(IsRejected(firstBox));
    EXPECT_EQ(host.reports.back(), "pelorin_verify 3 2 timed 2 验证码错误");

    game.Play("key Backspace\nkey Backspace");
    EXPECT_EQ(Boxes(), "1234_");
    EXPECT_FALSE(IsRejected(firstBox) || IsShown("SmsCaptchatInputPlane/LoginFailTips"));
}

TEST_F(PassportLogin, WithSeveralPhonesTheCodeAndItsResendGoToTheChosenOne) {
    Service().SaveAccount(
        {.passportId = "two", .uid = "2", .phone = "13800000002", .boundPhone = "13900000003"});
    Login();
    AskForCode("two");
    EXPECT_EQ(OpenWindows(), "ChoosePhoneCaptcha");
    EXPECT_EQ(TextOf("CurrentPhoneButton/Text") + TextOf("BindPhoneButton/Text"),
              "138****0002139****0003");
    Service().Answer("/v3/loginCaptcha", R"({"code":9,"msg":"发送太频繁"})");
    Click("BindPhoneButton");
    EXPECT_EQ(Tip(), "发送太频繁");
    Service().Restore();
    Click("BindPhoneButton");
    ASSERT_EQ(OpenWindows(), "SmsLogin");

    Wait(59);
    Click("ResendPlane/ResendButton");
    EXPECT_EQ(Service().Requests("/v3/loginCaptcha").size(), 3u);
    Wait(2);
    Service().Answer("/v3/loginCaptcha", R"({"code":9,"msg":"请稍后再试"})");
    Click("ResendPlane/ResendButton");
    EXPECT_EQ(Tip(), "请稍后再试");
    Service().Restore();
    Click("ResendPlane/ResendButton");
    EXPECT_EQ(TextOf("ResendPlane/SecondText"), "60s");

    EXPECT_EQ(Service().LastCode().to, "13900000003");
    Type(Service().LastCode().code);
    DismissWelcome();
    EXPECT_THAT(TakeResults(), ElementsAre("LoginSuccess 2"));
}

TEST_F(PassportLogin, ALauncherTokenNeedsNoWindowAndIsNotUsedAgain) {
    const std::string token = Service().IssueToken("ann");
    Login(Json::Object(
        {{"--launcher-channel", "\"TovLauncher\""}, {"--launcher-token", '"' + token + '"'}}));
    DismissWelcome();

    EXPECT_THAT(TakeResults(), ElementsAre("LoginSuccess 1"));
    EXPECT_FALSE(Windows().View("Login"));
    EXPECT_FALSE(Sdk().GetLoginToken());
    ExpectKeptSecret(token);

    Login(Json::Object({{"--launcher-channel", "other"}, {"--launcher-token", token}}));
    EXPECT_EQ(OpenWindows(), "Login");
}

TEST_F(PassportLogin, AFailedLauncherLoginAsksAndDoesNotTakeTheSavedToken) {
    game.Play("allow ZR_VT");
    Login();
    LoginBySms();
    Sdk().Logout("False");
    const std::pair<std::string, int> answers[] = {
        {R"({"code":9})", 200}, {"", 500}, {"", 200}, {R"({"code":1})", 200}};
    for (const auto& [body, status] : answers) {
        Service().Answer("/v3/loginByTovToken", body, status);
        LoginByLauncher("ann");
        ASSERT_EQ(OpenWindows(), "Login") << body;
        Click(closeButton);
    }
}

TEST_F(PassportLogin, SwitchingAccountFromTheWelcomeHoldsTheLoginBack) {
    LoginByLauncher("ann");
    Click("ExchangeAccountButton");
    Wait(6);

    EXPECT_EQ(OpenWindows(), "UserCenter");
    EXPECT_THAT(host.results, IsEmpty());
    Click(closeButton);
    EXPECT_THAT(TakeResults(), ElementsAre("LoginSuccess 1"));
}

TEST_F(PassportLogin, WithoutAnAnswerTheSpinnerTimesOutAndTheWindowWorksOn) {
    Login();
    Type("ann");
    Click("VTAgreementPanel/AgreementToggle");
    const std::function<void()> faults[] = {[] { Service().Break("/v3"); },
                                            [] { Service().Answer("/v3", "{}", 500); },
                                            [] { Service().Hang("/v3"); }};
    for (const auto& fault : faults) {
        fault();
        Click("LoginPlane/NextButton");
        game.Play("key Return");
        EXPECT_THAT(Windows().Stack(), ElementsAre("Login", "WaitForNet"));
        Wait(10);
        EXPECT_EQ(OpenWindows(), "Login");
        EXPECT_EQ(Tip(), "网络访问超时");
    }
    Click(closeButton);
    EXPECT_THAT(TakeResults(), ElementsAre("LoginCancel 4 LoginCancel"));
}

TEST_F(PassportLogin, AnUnreadableAnswerLeavesTheWindowAsItWas) {
    game.Play("allow the passport's timer");
    Login();
    AskForCode("ann");
    Type("00000");
    for (const char* body : {"", "<html>", "[1]", "{}", R"({"code":[]})", R"({"code":1})",
                             R"({"code":1,"uid":"1","token":"secret-t","leftSeconds":"soon"})"}) {
        Service().Answer("/v3/loginBySms", body);
        Type("0");
        EXPECT_EQ(OpenWindows(), "SmsLogin") << body;
        EXPECT_EQ(game.log.TakeErrors().size(), 1u) << body;
        game.Play("key Backspace");
    }
    EXPECT_FALSE(Sdk().HasLoginToken());
    EXPECT_EQ(game.log.Count("secret-t"), 0);
}

}  // namespace
}  // namespace passport

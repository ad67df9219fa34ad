#include "base/settings_store.h"
#include "engine/ui/image.h"
#include "passport/vt_config.h"
#include "passport/windows/base_view.h"
#include "passport_test.h"

namespace passport {
namespace {

constexpr auto password = "ember &+=line";

constexpr auto userField = "MiddlePanel/UserInputField";
constexpr auto firstPasswordField = "MiddlePanel/PasswordInputField";
constexpr auto passwordField = "MiddlePanel/PasswordInputPanel/PasswordInputField";
constexpr auto codeField = "MiddlePanel/CaptchaInputPanel/CaptchaInputField";
constexpr auto picture = "MiddlePanel/CaptchaInputPanel/CaptchaImage";
constexpr auto passportField = "MiddlePanel/PassportInputPanel/PassportInputField";
constexpr auto resendButton = "MiddlePanel/CaptchaInputPanel/ReSendButton";
constexpr auto confirmButton = "BottomPanel/ConfirmButton";
constexpr auto agreement = "VTAgreementPanel/AgreementToggle";
constexpr auto backButton = "VTTitlePanel/GoBackButton";

/// Begins in the account window.
class PassportPassword : public PassportTest {
protected:
    PassportPassword() {
        Service().SaveAccount({.passportId = "ann", .uid = "1", .phone = "13800000001"});
        OpenAccountWindow();
    }

    void OpenAccountWindow() {
        Login(Json::Object({{"isSwitchAccount", true}}));
        Click("LoginPlane/SwitchAccountLoginButton");
    }

    void Submit(std::string_view account, std::string_view secret) {
        Fill(userField, account);
        Fill(firstPasswordField, secret);
        Click("LoginButton");
    }

    void OpenCaptchaWindow() {
        Service().SaveAccount({.passportId = "bob", .uid = "2", .needsCaptcha = true}, password);
        Click(agreement);
        Submit("bob", password);
        Click(agreement);
    }

    void SubmitCaptcha(std::string_view secret, std::string_view captcha) {
        Fill(passwordField, secret);
        Fill(codeField, captcha);
        Click("LoginButton");
    }

    std::shared_ptr<engine::Sprite> Picture() const {
        return game.Get<engine::Image>(PathOf(picture))->GetSprite();
    }

    /// From the window "ForgetPassword".
    void AskForResetCode(std::string_view account) {
        Fill(passportField, account);
        Click(agreement);
        Click(confirmButton);
    }

    void Reset(std::string_view secret, std::string_view code) {
        Fill(passwordField, secret);
        Fill(codeField, code);
        Click(confirmButton);
    }
};

TEST_F(PassportPassword, AWrongPasswordIsMarkedAndTheRightOneLogsIn) {
    Service().SaveAccount({.passportId = "ann", .uid = "1"}, password);
    Click(agreement);
    TakeReports();
    Submit(" ann ", "wrong");
    EXPECT_EQ(TextOf("MiddlePanel/LoginFailTips"), "账号或密码错误");
    EXPECT_TRUE(IsRejected(userField) && IsRejected(firstPasswordField));
    EXPECT_EQ(TextOf("MiddlePanel/PasswordInputField/Text"), "•••••");
    Click("MiddlePanel/PasswordInputField/SeeableButton");
    Type("!");
    EXPECT_EQ(TextOf("MiddlePanel/PasswordInputField/Text"), "wrong!");
    EXPECT_FALSE(IsRejected(userField) || IsShown("MiddlePanel/LoginFailTips"));

    Fill(firstPasswordField, fmt::format(" {} ", password));
    game.Play("key Return");
    Settle();
    DismissWelcome();
    EXPECT_THAT(TakeResults(), ElementsAre("LoginSuccess 1"));
    EXPECT_THAT(
        TakeReports(),
        ElementsAre("pelorin_verify 2 1 -1 3 NA", "pelorin_verify 3 2 timed 2 账号或密码错误",
                    "pelorin_verify 2 1 -1 3 NA", R"(vtLoginResult:success{"uid":"1"})",
                    "pelorin_verify 3 1 timed 2 NA 1"));
    EXPECT_EQ(The<base::SettingsStore>().Get("SelectedAccount"), "ann");
    ExpectKeptSecret(password);
}

TEST_F(PassportPassword, NothingIsSentWithoutBothEntriesTheAgreementAndAKey) {
    Submit("ann", "");
    EXPECT_EQ(Tip(), "");
    Submit("ann", "  ");
    EXPECT_EQ(Tip(), "账号或密码为空");
    EXPECT_EQ(host.reports.back(), "pelorin_verify 2 2 -1 3 账号或密码为空");
    Submit("ann", password);
    EXPECT_EQ(Tip(), "请先阅读并同意相关协议");

    game.Play("allow AccountLogin");
    VTConfig::Instance().publickey.clear();
    Click(agreement);
    Click("LoginButton");
    EXPECT_EQ(game.log.TakeErrors().size(), 1u);
    EXPECT_EQ(OpenWindows(), "AccountLogin");
    EXPECT_THAT(Service().Requests("/v3/login"), IsEmpty());
    Click("VTTitlePanel/CloseButton");
    EXPECT_THAT(TakeResults(), ElementsAre("LoginCancel 4 LoginCancel"));
}

TEST_F(PassportPassword, EachRefusalMarksItsFieldAndBringsANewCaptcha) {
    OpenCaptchaWindow();
    ASSERT_EQ(OpenWindows(), "LoginCaptcha");
    EXPECT_EQ(Tip(), "请输入图形验证码");
    EXPECT_EQ(TextOf("MiddlePanel/UserInputPanel/UserInputField/UserText"), "bob");
    SubmitCaptcha(password, " ");
    EXPECT_EQ(Tip(), "验证码为空");

    const std::weak_ptr first = Picture();
    SubmitCaptcha(password, "none");
    EXPECT_TRUE(IsRejected(codeField) && !IsRejected(passwordField));
    EXPECT_EQ(TextOf("MiddlePanel/CaptchaErrorTips"), "图形验证码错误");
    EXPECT_TRUE(first.expired());

    SubmitCaptcha("wrong", Service().LastCaptcha());
    EXPECT_TRUE(IsRejected(passwordField) && !IsRejected(codeField));
    EXPECT_EQ(host.reports.back(), "pelorin_verify 3 2 timed 2 账号或密码错误");

    const auto stale = Picture();
    Click(picture);
    EXPECT_NE(Picture(), stale);
    SubmitCaptcha(password, Service().LastCaptcha());
    DismissWelcome();
    EXPECT_THAT(TakeResults(), ElementsAre("LoginSuccess 2"));
}

TEST_F(PassportPassword, TheCaptchaOutlastsAnswersWithoutAPicture) {
    game.Play("allow ZR_VT\nallow the passport's timer");
    OpenCaptchaWindow();
    const auto first = Picture();
    const std::pair<std::string, std::string> refreshes[] = {
        {R"({"code":1})", "刷新验证码失败"},
        {R"({"code":9,"msg":"太频繁"})", "太频繁"},
        {R"({"code":1,"captchaBase64":"bm8gcGljdHVyZQ=="})", "刷新验证码失败"}};
    for (const auto& [body, tip] : refreshes) {
        Service().Answer("/v3/updateCaptcha", body);
        Click(picture);
        EXPECT_EQ(Tip(), tip) << body;
    }
    for (const char* body : {"<html>", R"({"code":1})", R"({"code":65537,"msg":"?"})",
                             R"({"code":"9","msg":"<size=90>已冻结"})"}) {
        Service().Answer("/v3/login", body);
        SubmitCaptcha(password, "1234");
        EXPECT_EQ(OpenWindows(), "LoginCaptcha") << body;
    }
    EXPECT_EQ(TextOf("MiddlePanel/PwdErrorTips"), "<size=90>已冻结");
    EXPECT_EQ(Picture(), first);

    Click("ForgotPwdBtn");
    EXPECT_EQ(OpenWindows(), "ForgetPassword");
    Click(backButton);
    EXPECT_EQ(OpenWindows(), "AccountLogin");
    EXPECT_EQ(TextOf("MiddlePanel/PasswordInputField/Text"), "");
}

TEST_F(PassportPassword, IsResetByPhoneAndThenAnothersByEmail) {
    Click("ForgotPwdBtn");
    AskForResetCode(" 13800000001 ");
    EXPECT_EQ(TextOf("MiddlePanel/TipText"), "验证码已发送至138****0001");
    EXPECT_FALSE(The<base::SettingsStore>().Has("CurrentPhone"));
    Reset(" new-pw ", Service().LastCode().code);
    EXPECT_EQ(Service().Requests("/v3/changePassword").at(0).Param("passportId"), "ann");
    EXPECT_TRUE(IsRejected(passwordField)) << "long enough only with its spaces";
    Reset(password, Service().LastCode().code);
    EXPECT_EQ(TextOf("LoginTipText"), "ann，欢迎您");
    DismissWelcome();
    EXPECT_EQ(host.reports.back(), R"(vtForgotPwd:success{"uid":"1"})");

    Service().SaveAccount({.passportId = "eve", .uid = "3", .email = "eve@example.com"});
    OpenAccountWindow();
    Click("ForgotPwdBtn");
    AskForResetCode("eve");
    EXPECT_EQ(TextOf("MiddlePanel/TipText"), "验证码已发送至e***@example.com");
    Reset("another secret", Service().LastCode().code);
    EXPECT_FALSE(Service().Requests("/v3/changePassword").back().params.contains("phone"));
    DismissWelcome();

    OpenAccountWindow();
    Click(agreement);
    Submit("ann", password);
    DismissWelcome();
    EXPECT_THAT(TakeResults(), ElementsAre("LoginSuccess 1", "LoginSuccess 3", "LoginSuccess 1"));
    ExpectKeptSecret(password);
}

TEST_F(PassportPassword, WithoutACodeTheRecoveryStaysInItsFirstWindow) {
    Click("ForgotPwdBtn");
    AskForResetCode("nobody");
    EXPECT_TRUE(IsRejected(passportField) && IsShown("LoginFailTip"));
    EXPECT_FALSE(The<base::SettingsStore>().Has("resetPasswordPassportId"));

    const std::pair<std::string, bool> answers[] = {{R"({"code":9,"msg":"太频繁"})", true},
                                                    {R"({"code":9,"msg":null})", false},
                                                    {R"({"code":1,"phone":"138"})", true}};
    for (const auto& [body, isShown] : answers) {
        Service().Answer("/v3/forgotPassword", body);
        Fill(passportField, "ann");
        Click(confirmButton);
        EXPECT_EQ(OpenWindows(), "ForgetPassword") << body;
        EXPECT_EQ(IsShown("LoginFailTip"), isShown) << body;
    }
    EXPECT_FALSE(The<base::SettingsStore>().Has("CurrentPhone"));
}

TEST_F(PassportPassword, ARefusedResetNamesItsFieldAndTheCodeCanBeSentAgain) {
    game.Play("allow ZR_VT");
    Click("ForgotPwdBtn");
    AskForResetCode("ann");
    Reset("short", "1");
    EXPECT_EQ(TextOf("MiddlePanel/PasswordTipsText"), "密码由8-32个字符(字母区分大小写)组成");
    EXPECT_THAT(Service().Requests("/v3/changePassword"), IsEmpty());
    Reset(password, "1");
    EXPECT_TRUE(IsRejected(codeField) && !IsRejected(passwordField));

    for (const char* body : {"<html>", R"({"code":1})"}) {
        Service().Answer("/v3/changePassword", body);
        TakeReports();
        Click(confirmButton);
        EXPECT_EQ(OpenWindows(), "ReSetPassword") << body;
        EXPECT_THAT(TakeReports(), ElementsAre("vtForgotPwd:failure")) << body;
    }

    Click(resendButton);
    EXPECT_EQ(Service().Requests("/v3/forgotPassword").size(), 1u);
    Wait(61);
    Click(resendButton);
    EXPECT_EQ(Service().Requests("/v3/forgotPassword").size(), 2u);
    EXPECT_EQ(TextOf(std::string(resendButton) + "/Text"), "重新获取(59s)");
}

TEST_F(PassportTest, ASiblingGamesTokenLogsInUnseen) {
    Windows().OpenRv8loginUI(Service().IssueToken(local_service::LocalPlayer));
    Settle();
    EXPECT_EQ(Windows().View("Login")->GetNode().LocalScale().x, 0);
    DismissWelcome();
    EXPECT_THAT(TakeResults(), ElementsAre("LoginSuccess 10001"));
}

TEST_F(PassportTest, TheChoiceOfAccountTypeOffersOnlyWhatTheHostHas) {
    Windows().ShowUI("AccountLoginType");
    Settle();
    EXPECT_EQ(game.NodeAt(PathOf("IosAccountButton"))->LocalScale().x, 0);
    Click("AndroidAccountButton");
    EXPECT_EQ(OpenWindows(), "SmsLogin");
    Click(backButton);
    Click("CloseButton");
    EXPECT_THAT(TakeResults(), ElementsAre("SwitchAndroid", "LoginFail 1100 登录失败"));
}

}  // namespace
}  // namespace passport

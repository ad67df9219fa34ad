// Every request of the passport's windows meets every kind of bad answer.

#include "base/settings_store.h"
#include "passport/setting_keys.h"
#include "passport/user_account_db.h"
#include "passport/vt_config.h"
#include "passport/windows/gate/verify_name_window.h"
#include "passport_test.h"
#include "support/loopback_server.h"

namespace passport {
namespace {

constexpr const char* Secret = "s3cr3t";

struct Fault {
    enum class Kind { Refused, Hang, Answer };

    const char* name;
    Kind kind = Kind::Answer;
    const char* body = "";
    int status = 200;
};

constexpr Fault Faults[] = {
    {"Refused", Fault::Kind::Refused},
    {"Hang", Fault::Kind::Hang},
    {.name = "ServerError", .body = R"({"code":1,"uid":"1","token":"s3cr3t"})", .status = 500},
    {.name = "Empty"},
    {.name = "NoJson", .body = R"({"code":1,"token":"s3cr3t)"},
    {.name = "WrongTypes", .body = R"({"code":[1],"msg":{},"token":"s3cr3t"})"},
};

/// How a player makes a window send a request.
struct Road {
    std::string path;
    std::string window;
    std::vector<std::string> fields;
    std::vector<std::string> clicks;
    UserData data;
};

std::vector<Road> Roads() {
    const std::string agree = "VTAgreementPanel/AgreementToggle";
    const std::string confirm = "BottomPanel/ConfirmButton";
    const std::string codePanel = "MiddlePanel/CaptchaInputPanel/";
    const std::string code = codePanel + "CaptchaInputField";
    const std::string password = "MiddlePanel/PasswordInputPanel/PasswordInputField";
    const std::string account = "MiddlePanel/PassportInputPanel/PassportInputField";
    return {
        {"loginCaptcha",
         "Login",
         {"AccountInputPlane/AccountInputField"},
         {agree, "LoginPlane/NextButton"}},
        {"loginCaptcha", "ChoosePhoneCaptcha", {}, {"BindPhoneButton"}},
        {"loginBySms", "SmsLogin", {"SmsCaptchatInputPlane/InputField"}, {}},
        {"login",
         "AccountLogin",
         {"MiddlePanel/UserInputField", "MiddlePanel/PasswordInputField"},
         {agree, "LoginButton"}},
        {"login", "LoginCaptcha", {password, code}, {agree, "LoginButton"}},
        {"updateCaptcha", "LoginCaptcha", {}, {codePanel + "CaptchaImage"}},
        {"forgotPassword", "ForgetPassword", {account}, {agree, confirm}},
        {"passport", "ForgetPassword", {account}, {agree, confirm}},
        {"changePassword", "ReSetPassword", {password, code}, {confirm}},
        {"loginByToken", "UserCenter", {}, {"BottomPanel/LoginButton"}},
        {"sendSmsCaptcha", "BindPhone", {}, {codePanel + "GetCaptchaButton"}},
        {"bindPhone", "BindPhone", {code}, {"MiddlePanel/ConfirmButton"}},
        {"verifyCardId",
         "VerifyName",
         {"VerifyNamePanel/NameInputField", "VerifyNamePanel/IdCardInputField"},
         {"ConfirmButton"},
         VerifyNameData{.forcedVerifyIdCard = true}},
    };
}

class PassportBadAnswers : public PassportTest, public testing::WithParamInterface<Fault> {
protected:
    /// What is typed into every field: an account, a password and, by its digits, a code.
    static constexpr const char* Entry = "ann-904817";

    PassportBadAnswers() {
        game.Play("allow the passport's timer \n allow ZR_VT");
        Service().SaveAccount({.passportId = Entry, .phone = "13800000001"});
    }

    ~PassportBadAnswers() override { EXPECT_EQ(game.log.Count(Secret) + game.log.Count(Entry), 0); }

    void Spoil(const std::string& path) {
        const Fault& fault = GetParam();
        if (fault.kind == Fault::Kind::Refused) {
            VTConfig::Instance().serverUrl = support::LoopbackServer::DeadUrl();
        } else if (fault.kind == Fault::Kind::Hang) {
            Service().Hang(path);
        } else {
            Service().Answer(path, fault.body, fault.status);
        }
    }

    void OutwaitTheSpinner(const std::string& path) {
        if (GetParam().kind != Fault::Kind::Refused) {
            EXPECT_TRUE(Service().WaitForRequests(path));
        }
        Wait(10.1);
    }

    void Take(const Road& road) {
        Windows().ShowUI(road.window, road.data);
        Settle();
        for (const std::string& field : road.fields) {
            Fill(field, Entry);
        }
        for (const std::string& control : road.clicks) {
            Click(control);
        }
    }
};

TEST_P(PassportBadAnswers, EveryWindowStaysAndCanBeClosed) {
    auto& settings = The<base::SettingsStore>();
    settings.Set(setting_keys::resetPhone, "13800000001");
    settings.Set(setting_keys::resetPhoneText, "138****0001");
    VantorelAccountData saved;
    saved.passportId = Entry;
    UserAccountDB::Instance().AddAccountData(Entry, saved);

    for (const Road& road : Roads()) {
        const std::string path = "/v3/" + road.path;
        SCOPED_TRACE(road.window + " " + path);
        Spoil(path);
        Take(road);
        OutwaitTheSpinner(path);
        ASSERT_EQ(OpenWindows(), road.window);
        Click("VTTitlePanel/CloseButton");
        ASSERT_EQ(OpenWindows(), "");
        EXPECT_THAT(TakeResults(), ElementsAre("LoginCancel 4 LoginCancel"));
        Service().Break(path);  // lets a hanging request go
        Settle();
    }
}

TEST_P(PassportBadAnswers, TheRequestsWithoutAWindowLetNobodyInAndFreeTheScreen) {
    Service().SaveAccount({.passportId = "bob", .needsFaceCheck = true});
    LoginByLauncher("bob");
    DismissWelcome();
    Spoil("/v3");
    Click("ContentPanel/FinishButton");
    OutwaitTheSpinner("/v3/player/refresh");
    EXPECT_EQ(OpenWindows(), "");

    Sdk().Logout("False");
    OutwaitTheSpinner("/v3/gameLoginLogout");
    EXPECT_EQ(OpenWindows(), "");

    LoginByLauncher("bob");
    OutwaitTheSpinner("/v3/loginByTovToken");
    EXPECT_EQ(OpenWindows(), GetParam().kind == Fault::Kind::Hang ? "" : "Login");
    EXPECT_THAT(TakeResults(), Each(Not(testing::StartsWith("LoginSuccess"))));
}

INSTANTIATE_TEST_SUITE_P(Faults, PassportBadAnswers, testing::ValuesIn(Faults),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace passport

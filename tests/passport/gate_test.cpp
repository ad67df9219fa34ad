#include "base/clock.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "passport/user_account_db.h"
#include "passport/windows/gate/date_utils.h"
#include "passport_test.h"

namespace passport {
namespace {

using local_service::Certification;

constexpr auto adultCard = "110101199001010000";

class PassportGate : public PassportTest {
protected:
    /// Logs "ann", with the uid 1, in as far as the gate lets her.
    void Enter(local_service::Account account) {
        account.passportId = "ann";
        account.uid = "1";
        Service().SaveAccount(account);
        LoginByLauncher("ann");
        TakeReports();
        DismissWelcome();
    }

    void EnterAsMinor(int leftSeconds) {
        Enter({.certification = Certification::Minor, .leftSeconds = leftSeconds});
    }

    void SubmitIdentity(std::string_view card) {
        Type("安宁");
        game.Play("key Tab");
        Type(card);
        Click("ConfirmButton");
    }

    std::string RemindTime() const {
        return TextOf("Panel/Image/LeftHour") + ":" + TextOf("Panel/Image/LeftMin") + ":" +
               TextOf("Panel/Image/LeftSeconds");
    }

    /// Passes real time in one long frame.
    void Skip(double seconds) {
        engine::App().RunFrame(seconds);
        Settle();
    }
};

TEST_F(PassportGate, AQrCodeLoginOfAnAdultPassesAsSuch) {
    VantorelAccountData& account = VantorelAccountData::Instance();
    account.uid = "5";
    account.certification = "2";
    Windows().ShowUI("OverLogin", true);
    Settle();
    DismissWelcome();

    EXPECT_THAT(TakeResults(), ElementsAre("LoginSuccess 5 by QR code"));
}

TEST_F(PassportGate, TheRealNameComesFirstAndTheFaceCheckNext) {
    Enter({.certification = Certification::Unverified, .needsFaceCheck = true});
    ASSERT_EQ(OpenWindows(), "VerifyName");
    EXPECT_FALSE(IsShown("VTTitlePanel/CloseButton") || IsShown("VTTitlePanel/GoBackButton"));
    EXPECT_THAT(game.GetDriver().OpenedPages(), IsEmpty());

    Service().Answer("/v3/verifyCardId", R"({"code":9,"msg":"证件号有误","leftSeconds":""})");
    SubmitIdentity(adultCard);
    EXPECT_EQ(TextOf("VerifyNamePanel/VerifyErrorText"), "证件号有误");
    EXPECT_FALSE(IsShown("VTTitlePanel/CloseButton"));
    Service().Restore();
    Click("ConfirmButton");
    EXPECT_EQ(Tip(), "实名认证成功");
    EXPECT_TRUE(UserAccountDB::Instance().GetAccountData("ann")->IsAdults());
    EXPECT_THAT(TakeReports(),
                ElementsAre(R"(vtOpenIDAuthPage:{"uid":"1"})", "realnamestartflow",
                            R"(vtIDAuth:failure{"uid":"1"})", "realnameendflow 2",
                            "pelorin_verify 4 2 timed 3 证件号有误 1",
                            R"(vtIDAuth:success{"uid":"1"})", "pelorin_verify 4 1 timed 3 NA 1"));

    ASSERT_EQ(OpenWindows(), "FaceDetectTips");
    EXPECT_EQ(game.GetDriver().OpenedPages().size(), 1u);
    EXPECT_THAT(host.results, IsEmpty());
    Service().PassFaceCheck("ann");
    Click("ContentPanel/FinishButton");
    EXPECT_THAT(TakeResults(), ElementsAre("LoginSuccess 1"));
    EXPECT_EQ(OpenWindows(), "");
    ExpectKeptSecret(adultCard);
    ExpectKeptSecret(host.token);
}

TEST_F(PassportGate, AnUnreadableVerdictChangesNothingAndAnOptionalCheckCanBeCancelled) {
    game.Play("allow ZR_VT");
    Enter({.certification = Certification::Unverified, .forcedVerifyIdCard = false});
    Service().Answer("/v3/verifyCardId", R"({"code":1,"certification":"2","leftSeconds":"x"})");
    SubmitIdentity(adultCard);
    EXPECT_EQ(OpenWindows(), "VerifyName");
    EXPECT_TRUE(VantorelAccountData::Instance().IsUnverified());
    EXPECT_EQ(TakeReports().back(), R"(vtIDAuth:failure{"uid":"1"})");

    // The answer to a second try comes only after the player has given up.
    Service().Hang("/v3/verifyCardId");
    Click("ConfirmButton");
    Wait(10);
    Click("VTTitlePanel/CloseButton");
    Service().Restore();
    Settle();
    EXPECT_THAT(TakeResults(), ElementsAre("LoginCancel 4 LoginCancel"));
    EXPECT_THAT(TakeReports(), ElementsAre("vtLoginResult:cancelled", "realnameendflow 3",
                                           "pelorin_verify 4 3 -1 3 用户取消实名认证"));
}

TEST_F(PassportGate, AFaceCheckThatIsNotConfirmedLetsNobodyIn) {
    game.Play("allow ZR_VT");
    const std::pair<std::string, std::string> refusals[] = {
        {R"({"code":9,"msg":"人脸识别未通过"})", "人脸识别未通过"},
        {"<html>", "网络繁忙，请稍后重试"}};
    for (const auto& [body, tip] : refusals) {
        Service().Answer("/v3/player/refresh", body);
        Enter({.needsFaceCheck = true});
        ASSERT_EQ(OpenWindows(), "FaceDetectTips");
        Click("ContentPanel/FinishButton");
        EXPECT_EQ(Tip(), tip);
        EXPECT_THAT(TakeResults(), ElementsAre("LoginFail 3 LoginFail"));
    }

    Service().Break("/v3/player/refresh");
    Enter({.needsFaceCheck = true});
    Click("ContentPanel/FinishButton");
    EXPECT_EQ(Tip(), "网络异常，请稍后重试");
    Wait(10);
    EXPECT_EQ(OpenWindows(), "");
    EXPECT_THAT(host.results, IsEmpty());
}

TEST_F(PassportGate, ALatePlayerStateIsNotTakenForAnotherAccounts) {
    Service().Hang("/v3/player/refresh");
    Enter({.needsFaceCheck = true});
    Service().PassFaceCheck("ann");
    Click("ContentPanel/FinishButton");
    Wait(10);

    Service().SaveAccount({.passportId = "bob", .certification = Certification::Unverified});
    LoginByLauncher("bob");
    DismissWelcome();
    Service().Restore();
    Settle();
    EXPECT_TRUE(VantorelAccountData::Instance().IsUnverified());
    EXPECT_THAT(host.results, IsEmpty());
}

TEST_F(PassportGate, AMinorIsRemindedTwiceAndThenTheGameEnds) {
    EnterAsMinor(36065);
    ASSERT_EQ(OpenWindows(), "AntiAddictionRemind");
    EXPECT_EQ(RemindTime(), "10:01:05");
    Wait(1);
    EXPECT_EQ(RemindTime(), "10:01:04");
    EXPECT_THAT(host.results, IsEmpty());
    Click("Button");
    EXPECT_THAT(TakeResults(), ElementsAre("LoginSuccess 1"));

    The<engine::Time>().SetScale(0);  // pausing buys no time
    Skip(36065 - 603);
    EXPECT_EQ(OpenWindows(), "");
    Wait(2);
    EXPECT_EQ(RemindTime(), "00:10:00");
    Click("Button");
    Skip(600);
    ASSERT_EQ(OpenWindows(), "AntiAddictionExit");
    Wait(4.5);
    EXPECT_EQ(TextOf("Button/Text"), "我知道了（1s）");
    EXPECT_FALSE(engine::App().IsQuitting());
    Wait(1);

    EXPECT_TRUE(engine::App().IsQuitting());
    EXPECT_THAT(host.results, IsEmpty());
    ASSERT_TRUE(Service().WaitForRequests("/v3/gameLoginLogout"));
    EXPECT_EQ(Service().Requests("/v3/gameLoginLogout").at(0).Param("onLineTag"), "0");
}

TEST_F(PassportGate, AStallPastTheEndOfPlayShowsTheExitAndNotTheRemind) {
    EnterAsMinor(700);
    Click("Button");
    Skip(701);
    EXPECT_EQ(OpenWindows(), "AntiAddictionExit");
}

TEST_F(PassportGate, TheRemindComesOnceADayAndANewLoginDropsTheOldTimers) {
    EnterAsMinor(30);
    Click("Button");
    EnterAsMinor(600);
    EXPECT_THAT(TakeResults(), ElementsAre("LoginSuccess 1", "LoginSuccess 1"));
    Skip(599);
    EXPECT_EQ(OpenWindows(), "");

    Enter({});
    Skip(24 * 3600);
    EXPECT_EQ(OpenWindows(), "");
    EnterAsMinor(600);
    EXPECT_EQ(OpenWindows(), "AntiAddictionRemind");
}

TEST_F(PassportGate, AMinorWithoutTimeCanOnlyLeave) {
    EnterAsMinor(0);
    ASSERT_EQ(OpenWindows(), "AntiAddictionExit");
    Click("Button");

    EXPECT_THAT(TakeResults(), ElementsAre("Exit"));
    EXPECT_EQ(Service().Requests("/v3/gameLoginLogout").size(), 1u);
}

TEST_F(PassportGate, ATemplateThatLacksAControlKeepsTheOthers) {
    game.Play("allow Can not find UI component.");
    game.WriteAsset("Prefabs/VTAntiAddictionExitPanel.yaml", R"(
AntiAddictionExitWindow:
children:
  - {name: BackGround, Rectangle: , children: [{name: Button, Button: }]}
)");
    EnterAsMinor(0);
    Click("Button");

    EXPECT_THAT(TakeResults(), ElementsAre("Exit"));
    EXPECT_EQ(game.log.Count("Can not find UI component."), 1);
}

TEST_F(PassportGate, TodayLiesStrictlyBetweenTheLocalMidnights) {
    auto& clock = dynamic_cast<base::ManualClock&>(The<base::Clock>());
    clock.SetUtcOffset(std::chrono::hours(8));
    clock.SetLocalNow({2024, 6, 1, 3});
    const std::int64_t midnight = 1717171200000;  // date -d "2024-06-01 00:00 +0800" +%s
    const std::int64_t day = 86400000;

    EXPECT_TRUE(DateUtils::IsToday(midnight + 1) && DateUtils::IsToday(midnight + day - 1));
    for (const std::int64_t other : {midnight, midnight + day, std::int64_t(0), INT64_MAX}) {
        EXPECT_FALSE(DateUtils::IsToday(other)) << other;
    }
}

}  // namespace
}  // namespace passport

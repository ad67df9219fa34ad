/*
 * Follows the ways a player can get logged in: by a scan, by the stored QR login, by a saved
 * passport token, and on the iOS or PC channel. The first LogIn of a test usually scans a code and
 * leaves an auth info in the store; a later one sends its token to loginByToken. Tests tell the
 * ways apart by the requests the service has received and by the fields of the decoded auth info.
 * Restart keeps the store, so it stands for a later run.
 */
#include "base/encoding.h"
#include "base/settings_store.h"
#include "base/text.h"
#include "desktop_test.h"
#include "passport/user_account_db.h"
#include "passport/vt_config.h"
#include "passport/vt_game_sdk.h"
#include "platform_sdk/desktop/channels/vt_callback_impl.h"
#include "platform_sdk/desktop/config/built_in_config.h"
#include "platform_sdk/desktop/config/channel_config_manager.h"
#include "platform_sdk/desktop/qr_login/qr_code_login_auth_info_manager.h"

namespace platform_sdk {
namespace {

using base::Json;

constexpr const char* TokenLogin = "/account/qrcode/loginByToken";

class LoginRoads : public DesktopTest {
protected:
    static QrCodeLoginAuthInfoManager& Stored() { return QrCodeLoginAuthInfoManager::Instance(); }

    static Json StoredExtData() {
        // There are two layers: the auth info is JSON in Base64, and its extData is a string that
        // holds JSON again.
        const Json authInfo = Json::ParseObject(base::FromBase64(Stored().AuthInfo()).value());
        return Json::ParseObject(authInfo["extData"].AsString());
    }

    /// Logs in by a scan from a phone whose account is on that channel.
    Json ScanFrom(const std::string& channel) {
        // The account must exist before the phone is switched to it.
        Service().SaveAccount({.passportId = "玩家", .channelId = channel});
        Service().SetPhoneAccount("玩家");
        return LogIn();
    }
};

TEST_F(LoginRoads, LaterRunsLogInByTheStoredTokenWhichIsNowhereInTheClear) {
    Init();
    const std::string token = LogIn()["authToken"].AsString();
    EXPECT_EQ(KeysOf(StoredExtData()),
              "version passportId bindPhone certification idNumber leftSeconds token uid "
              "autoLogin isiOSLogin loginType");
    Restart();
    Init();
    const Json again = LogIn();
    EXPECT_EQ(again["authToken"], token);
    EXPECT_TRUE(Service().Requests("/account/qrcode/gen").empty());
    // After a login by token leftSeconds stands behind uid and not before token. KeysOf keeps the
    // order, so a change of order fails here too.
    EXPECT_EQ(KeysOf(StoredExtData()),
              "version passportId bindPhone certification idNumber token uid leftSeconds "
              "autoLogin isiOSLogin loginType");

    // Sixty Base64 characters cover the first 45 bytes, enough to recognise a copy whose end
    // differs. The secrets are collected first, because EverythingWritten restarts the program.
    const std::string secrets[] = {token, Stored().AuthInfo().substr(0, 60),
                                   base::ToBase64(again.Dump()).substr(0, 60)};
    const std::string written = EverythingWritten();
    for (const std::string& secret : secrets) {
        EXPECT_FALSE(base::Contains(written, secret));
    }
}

TEST_F(LoginRoads, ATokenThatIsNotAcceptedLeadsBackToTheCode) {
    game.Play("allow JSON \n allow no code");
    Init();
    LogIn();
    const std::string authInfo = Stored().AuthInfo();
    for (const char* bad : {R"({"code":5})", "", "{}", R"({"code":0})", R"({"code":0,"data":1})"}) {
        // Each refusal erases the stored login, so it is put back for the next round; otherwise
        // Login would not try the token at all.
        Stored().SetAuthInfo(authInfo);
        Service().Answer(TokenLogin, bad);
        OpenQrWindow();
        EXPECT_TRUE(IsOpen("QrCodeLogin")) << bad;
        EXPECT_EQ(Stored().AuthInfo(), "");
        Click("CloseButton");
    }
    EXPECT_TRUE(authInfos.empty());
}

TEST_F(LoginRoads, ANetworkFailureKeepsTheStoredLoginForTheNextTry) {
    Init();
    LogIn();
    Service().Break(TokenLogin);
    Sdk().Login(nullptr);
    Wait(10.2);
    // Unlike a refused token, a broken connection opens no code window and erases nothing.
    EXPECT_FALSE(IsOpen("WaitForNet") || IsOpen("QrCodeLogin"));
    Service().Restore();
    LogIn();
    // One request for the failed try and one for the login after it, which shows that the token
    // was kept.
    EXPECT_EQ(Service().Requests(TokenLogin).size(), 2);
}

TEST_F(LoginRoads, AStoredLoginHoldsUntilItsTimeIsUpOrThePlayerLogsOutForGood) {
    Init();
    LogIn();
    // The text "true" hands out the stored auth info at once, without a wait. The boolean below
    // does not count as that option: its login sends the one token request.
    Sdk().Login(Json::Object({{"isIgnoreAuth", "true"}}));
    EXPECT_THAT(std::exchange(authInfos, {}), testing::ElementsAre(Stored().AuthInfo()));
    LogIn(Json::Object({{"isIgnoreAuth", true}}));
    EXPECT_EQ(Service().Requests(TokenLogin).size(), 1);

    Sdk().SetConfigProperties(Json::Object({{"ZrLoginValidDuration", 2}}));
    // Storing the same auth info again starts its time anew under the duration of 2 seconds. True
    // below means that the login still holds: it does after 1 second, and no longer after 2.
    Stored().SetAuthInfo(Stored().AuthInfo());
    Wait(1);
    EXPECT_TRUE(Stored().IsQRLoginAuthInfoInEffective());
    Wait(1);
    EXPECT_FALSE(Stored().IsQRLoginAuthInfoInEffective());

    EXPECT_CALL(callback, OnLogoutSuccess).Times(2);
    // False keeps the stored login for the next time, and true removes it from the settings.
    Sdk().Logout(false);
    EXPECT_NE(Stored().AuthInfo(), "");
    Sdk().Logout(true);
    EXPECT_FALSE(engine::The<base::SettingsStore>().Has("qrLoginAuthInfo"));
}

TEST_F(LoginRoads, ASavedPassportTokenComesBeforeTheCode) {
    Init();
    // The token alone is not all that is prepared: automatic login is switched on too, as the text
    // "True".
    engine::The<base::SettingsStore>().Set("vtAutoLogin", "True");
    passport::VTGameSdk::Instance().SaveLoginToken(Service().IssueToken("player"));
    EXPECT_EQ(LogIn()["uid"], "10001");
    EXPECT_TRUE(Service().Requests("/account/qrcode").empty());
}

TEST_F(LoginRoads, AnotherChannelsAccountGoesStraightToTheGame) {
    Init();
    // No passport data is added for a foreign channel, only the version and the kind of login.
    EXPECT_EQ(ScanFrom("other")["extData"], R"({"version":"5.0.1","loginType":"PC-QRCODE"})");
}

TEST_F(LoginRoads, AnIosAccountSwitchesChannelPlanAndPassportIds) {
    Init();
    const Json authInfo = ScanFrom("ios_pelorinApple");
    EXPECT_EQ(authInfo["channelId"], "ios_pelorinApple");
    EXPECT_EQ(authInfo["planId"], "5404");
    EXPECT_EQ(passport::VTConfig::Instance().appId, "1024appid_ios");
    EXPECT_TRUE(passport::UserAccountDB::Instance().GetAccountData("玩家").value().isiOSLogin);
}

TEST_F(LoginRoads, ThePcChannelKeepsItsIdAndItsTokenLoginSkipsThePassport) {
    ZRSDKConfig::Instance().ZrChannelId = "pc_pelorin";
    Init();
    const Json scanned = ScanFrom("pc_pelorin");
    EXPECT_EQ(scanned["channelId"], "pc_pelorin");
    EXPECT_FALSE(scanned.Has("name"));
    // The scan brings no name, while the login by token fills in the uid as the name.
    EXPECT_EQ(LogIn()["name"], scanned["uid"]);
}

TEST_F(LoginRoads, ThePlanSurvivesAPassportThatFailedToStart) {
    // Broken before Init, so the passport never starts; the plan id must reach the auth info all
    // the same.
    Service().Break("/v3/config");
    EXPECT_CALL(callback, OnInitFail(1000, testing::_, OptionalText("2000")));
    Init();
    EXPECT_EQ(LogIn()["planId"], "8426");
}

TEST_F(LoginRoads, ThePlatformOptionSwitchesToIosAndBack) {
    Service().Answer("/getGameConfig", R"({"code":0,"data":{"loginType":["channel","qrCode"]}})");
    // Once for Init, once for the switch to iOS and once for the switch back. The second login
    // with IOS finds the channel already set and starts nothing, which is why the log names it
    // only once.
    EXPECT_CALL(callback, OnInitSuccess).Times(3);
    Init();
    for (int i = 0; i < 2; ++i) {
        Sdk().Login(Json::Object({{"platform", "IOS"}}));
        Wait(0.1);
    }
    EXPECT_EQ(ChannelConfig().GetZrPlanId(), "5404");
    EXPECT_EQ(game.log.Count("config.Channel = ios_pelorinApple"), 1);

    Sdk().Login(nullptr);
    Wait(0.1);
    EXPECT_EQ(Sdk().GetChannelId(), "pelorin");
    EXPECT_EQ(ChannelConfig().GetZrPlanId(), "8426");
}

TEST_F(LoginRoads, ExtDataMayBeAnObjectWithKeysMissingAndStoredInTheClear) {
    // This value is plain Base64, and it must still be readable. The text "40000" becomes a
    // number, the number 7 becomes a text, and the null is accepted. Neither autoLogin nor
    // isLoginByQrCode is in the data, yet both come out true.
    engine::The<base::SettingsStore>().Set(
        "qrLoginAuthInfo",
        base::ToBase64(R"({"extData":{"leftSeconds":"40000","uid":7,"idNumber":null}})"));
    const auto account = VTCallbackImpl::Instance().GetQrLoginAccountData();
    EXPECT_EQ(account.leftSeconds, 40000);
    EXPECT_EQ(account.uid, "7");
    EXPECT_TRUE(account.autoLogin && account.isLoginByQrCode);
}

}  // namespace
}  // namespace platform_sdk

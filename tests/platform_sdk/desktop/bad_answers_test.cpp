// Every endpoint of the platform meets every kind of bad answer.

#include "passport/vantorel_account_data.h"
#include "passport/windows/vt_win_manager.h"
#include "pay_test.h"
#include "platform_sdk/desktop/config/channel_config_manager.h"
#include "platform_sdk/desktop/config/game_config_manager.h"
#include "support/loopback_server.h"

namespace platform_sdk {
namespace {

using base::Json;
using testing::_;

// One way for a server to misbehave, used as the parameter of each test below.
struct Fault {
    enum class Kind { Refused, Hang, Answer };

    /// Whether the client hears of a network error, and not of an answer or of nothing.
    bool IsNetworkError() const { return kind == Kind::Refused || status != 200; }

    const char* name;
    // The defaults make a 200 answer with an empty body, so the case "Empty" needs nothing but its
    // name.
    Kind kind = Kind::Answer;
    const char* body = "";
    int status = 200;
};

constexpr const char* Secret = "s3cr3t";
// The ServerError body would pass for a paid order if the status 500 were ignored. NoJson is cut
// off in the middle of the token, and both it and WrongTypes carry the secret that must stay out
// of the log.
constexpr Fault Faults[] = {
    {"Refused", Fault::Kind::Refused},
    {"Hang", Fault::Kind::Hang},
    {.name = "ServerError", .body = R"({"code":0,"data":{"status":1,"uid":"1"}})", .status = 500},
    {.name = "Empty"},
    {.name = "NoJson", .body = R"({"code":0,"data":{"token":"s3cr3t)"},
    {.name = "WrongTypes", .body = R"({"code":[0],"msg":{},"data":{"token":"s3cr3t"}})"},
};

class BadAnswers : public PayTest, public testing::WithParamInterface<Fault> {
protected:
    BadAnswers() {
        game.Play("allow JSON \n allow Get qr code data is null \n allow code cannot be read");
    }

    // Runs after the body of every test, while the fixture's members still live, so the whole log
    // of the test is searched.
    ~BadAnswers() override { EXPECT_EQ(game.log.Count(Secret), 0); }

    /// From now on the platform's servers, and the passport's pay codes, have the fault.
    void Spoil() {
        // Tests call this midway, so that a login or a window can first be set up with healthy
        // servers. Refused redirects the channel's addresses to a dead one; the pay codes' picture
        // is not among those addresses and is broken at the service instead.
        const Fault& fault = GetParam();
        if (fault.kind == Fault::Kind::Refused) {
            const std::string nowhere = support::LoopbackServer::DeadUrl();
            for (const char* key :
                 {"ZrAuthUrl", "ZrActivityUrl", "ZrRechargeUrl", "ZrQrCodeUrl", "ZrMonitorUrl"}) {
                ChannelConfig().Set(key, nowhere);
            }
            Service().Break(PicturePath);
            return;
        }
        for (const char* path :
             {"/getGameConfig", "/account", "/qrcode", "/push", "/pay", "/data", PicturePath}) {
            if (fault.kind == Fault::Kind::Hang) {
                Service().Hang(path);
            } else {
                Service().Answer(path, fault.body, fault.status);
            }
        }
    }

    void OutwaitTheSpinner() { Wait(10.2); }

    static constexpr const char* PicturePath = "/v3/createQrCode";
};

TEST_P(BadAnswers, NoCallOfTheGameSucceeds) {
    const bool isHeard = GetParam().kind != Fault::Kind::Hang;
    const bool isNetworkError = GetParam().IsNetworkError();
    testing::MockFunction<void(int, const std::string&)> session;
    EXPECT_CALL(callback, OnExchangeGiftCodeSuccess).Times(0);
    EXPECT_CALL(callback, OnGetAccountBehaviorSuccess).Times(0);
    // The bool serves as the number of calls: 1 for Refused and ServerError, 0 for the others.
    // After a hang or an unreadable 200 answer the game thus hears neither of success nor of
    // failure here.
    EXPECT_CALL(callback, OnExchangeGiftCodeFail(3002, _)).Times(isNetworkError);
    EXPECT_CALL(callback, OnGetAccountBehaviorFail(-1001, _)).Times(isNetworkError);
    // The verdict on a session is the game's to read.
    EXPECT_CALL(session, Call(isNetworkError ? -1001 : 0, _)).Times(isHeard);

    Spoil();
    GameConfigManager::Instance().Init();
    Sdk().ExchangeGiftCode({.Cdkey = "WELCOME"});
    Sdk().GetAccountBehavior();
    Sdk().CallZRMethod("verifySession", Json::Object({{"authInfo", Secret}}),
                       session.AsStdFunction());
    Pay();

    // The spoiled /getGameConfig must leave the configuration as it was, so the name is still
    // there.
    EXPECT_EQ(GameConfigManager::Instance().GetAppName(), "Emberline");
    EXPECT_EQ(TakeResults(), isHeard ? Lines{"fail 2010 G1"} : Lines{});
}

TEST_P(BadAnswers, ALoginByTokenLeavesTheScreenFreeOrAWindowThatCloses) {
    // This first login leaves a stored token for the second one to use. LogIn also empties
    // authInfos, so an entry at the end could only come from the second login.
    LogIn();
    Spoil();
    Sdk().Login(nullptr);
    OutwaitTheSpinner();

    // True for Empty, NoJson and WrongTypes: such an answer rejects the token, and the code window
    // opens instead. After a network error or a hang no window may remain.
    const bool wasAnswered = GetParam().kind == Fault::Kind::Answer && !GetParam().IsNetworkError();
    ASSERT_EQ(IsOpen("QrCodeLogin"), wasAnswered);
    if (wasAnswered) {
        Click("CloseButton");
    }
    EXPECT_FALSE(IsOpen("QrCodeLogin") || IsOpen("WaitForNet"));
    EXPECT_TRUE(authInfos.empty());
}

TEST_P(BadAnswers, TheLoginWindowOutlastsItsPollsAndARefresh) {
    OpenQrWindow();
    // Two scans that succeed show that the polls are running, and end in Waiting, so the fault
    // meets a window that is still open for a login.
    Scan(local_service::ScanStatus::Scanned);
    Scan(local_service::ScanStatus::Waiting);
    Spoil();
    Wait(2.1);
    Click("RefreshButton");
    OutwaitTheSpinner();

    EXPECT_CALL(callback, OnLoginCancel);
    Click("CloseButton");
    EXPECT_FALSE(IsOpen("QrCodeLogin") || IsOpen("WaitForNet"));
    EXPECT_TRUE(authInfos.empty());
}

TEST_P(BadAnswers, ThePassportsPayWindowReportsNoSuccessAndCanBeClosed) {
    const std::string window = "/VTRootCanvas/VTPayPanel/BackGround/";
    const auto choose = [&](const std::string& way) {
        Press(window + "BottomPanel/PayTypePanel/" + way + "Button");
    };
    // The account is set by hand, so this test can pay without a login.
    passport::VantorelAccountData::Instance().passportId = "player";
    Pay();
    choose("MobileGame");
    Spoil();
    Wait(4.2);
    // The same way to pay is chosen once before the fault and once after it, so both a payment
    // under way and a fresh choice meet the bad answers.
    choose("MobileGame");
    choose("AliPay");
    Press(window + "TitlePanel/CloseButton");

    EXPECT_EQ(TakeResults(), Lines{"cancel 2100 G1"});
    EXPECT_FALSE(passport::VTWinManager::Instance().IsOpen("Pay"));
}

TEST_P(BadAnswers, TheQrPayWindowOutlastsItsPollsAndARefresh) {
    const std::string window = "/ZRSDKLopper/ZRSDKQrCodePayPanel/BackGround/";
    LogIn();
    // With this channel id Pay opens the platform's own QR window and not the passport's. It is
    // changed only after LogIn, which still runs on the usual channel.
    ChannelConfig().Set(ChannelConfigManager::KEY_ZRCHANNEL_ID, "elsewhere");
    Pay();
    Spoil();
    Wait(4.2);
    Press(window + "RefreshButton");
    OutwaitTheSpinner();
    Press(window + "CloseButton");

    EXPECT_EQ(TakeResults(), Lines{"cancel 2100"});
    EXPECT_FALSE(IsOpen("QrCodePay") || IsOpen("WaitForNet"));
}

// The names become part of the test names, so they must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Platform, BadAnswers, testing::ValuesIn(Faults),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace platform_sdk

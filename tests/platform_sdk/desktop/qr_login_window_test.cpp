/*
 * Runs the QR login window against the local service: a test opens the window, gives the code on
 * screen a status, and waits until the window's polls see it. The first poll comes about 4 seconds
 * after the code and the next ones a second apart, and the waits and poll counts rest on that. A
 * confirmed code ends in AwaitLogin, while closing the window voids the code and reports a cancel.
 */
#include "base/files.h"
#include "base/settings_store.h"
#include "base/text.h"
#include "desktop_test.h"
#include "engine/render/graphics.h"
#include "engine/ui/selectable.h"
#include "passport/windows/vt_win_manager.h"
#include "platform_sdk/desktop/qr_login/qr_code_service.h"

namespace platform_sdk {
namespace {

using base::Json;
using Status = local_service::ScanStatus;

class QrLoginWindow : public DesktopTest {
protected:
    QrLoginWindow() { Init(); }

    static size_t Polls() { return Service().Requests("/account/qrcode/status").size(); }

    /// What the layer over the code says; empty while it is hidden.
    std::string ScanTip() const {
        const std::string layer = Card + "QrCodePanel/ScanTipPanel";
        return game.Number(layer + ":CanvasGroup.Alpha") > 0 ? TextAt(layer + "/ScanTipText") : "";
    }
};

TEST_F(QrLoginWindow, APhoneThatScansTheScreenLogsThePlayerIn) {
    OpenQrWindow();
    const std::string code = Json::ParseObject(CodeOnScreen()).At("qrcode").AsString();
    // The counts follow from the clock: no poll by 3.7 seconds, then those at about 4, 5 and 6
    // make three by 6.1. One more sees the scan and a fifth the confirmation, and none comes after
    // the login.
    Wait(3.7);
    EXPECT_EQ(Polls(), 0);
    Wait(2.4);
    EXPECT_EQ(Polls(), 3);

    Service().SetScanStatus(Status::Scanned, code);
    Wait(1);
    EXPECT_EQ(ScanTip(), "请在手游授权登录");
    Service().SetScanStatus(Status::Confirmed, code);
    const Json authInfo = AwaitLogin();
    EXPECT_EQ(authInfo["uid"], "10001");
    EXPECT_EQ(authInfo["extData"], R"({"version":"5.0.1"})");
    // The last poll hands back the status that the one before it had seen.
    EXPECT_EQ(Service().Requests("/account/qrcode/status").back().Param("previousStatus"), "1");
    EXPECT_FALSE(IsOpen("QrCodeLogin"));
    EXPECT_EQ(Polls(), 5);
}

TEST_F(QrLoginWindow, AnEndedCodeStopsThePollsUntilItIsRefreshed) {
    OpenQrWindow();
    Scan(Status::Expired);
    EXPECT_EQ(ScanTip(), "二维码过期，点击刷新");
    const size_t polls = Polls();
    Wait(5);
    EXPECT_EQ(Polls(), polls);

    Click("QrCodePanel/ScanTipPanel");
    EXPECT_EQ(ScanTip(), "");
    // Refreshing through the layer starts the button's 60 second lock as well. The next scan's own
    // wait and the 56 seconds after it outlast the lock together.
    EXPECT_EQ(TextAt(Card + "RefreshButton/Text"), "60秒后刷新");
    EXPECT_FALSE(game.Get<engine::Selectable>(Card + "RefreshButton")->IsInteractable());
    Scan(Status::Withdrawn);
    EXPECT_EQ(ScanTip(), "操作失败，点击刷新");
    Wait(56);
    EXPECT_EQ(TextAt(Card + "RefreshButton/Text"), "刷新二维码");

    const std::string events = Json::Array(EventsUpTo(R"("13")")).Dump();
    // One match cuts a text into two parts. The quotes belong to what is searched for, so an 11
    // inside a longer number does not count.
    EXPECT_EQ(base::Split(events, R"("11")").size(), 2) << "one event for the expired code";
}

TEST_F(QrLoginWindow, ClosingCancelsEvenWhenAConfirmationIsOnItsWay) {
    OpenQrWindow();
    Scan(Status::Scanned);
    const std::string code = Service().Requests("/account/qrcode/status").back().Param("qrcode");
    // Holds a poll open across the close. Its answer is released with the code confirmed, and must
    // neither log the player in nor start the polls again.
    Service().Hang("/account/qrcode/status");
    Wait(3);

    EXPECT_CALL(callback, OnLoginCancel);
    Click("CloseButton");
    EXPECT_EQ(Service().Requests("/qrcode/invalid").at(0).Param("qrcode"), code);
    Service().SetScanStatus(Status::Confirmed, code);
    Service().Restore();
    const size_t polls = Polls();
    Wait(8);
    EXPECT_TRUE(authInfos.empty());
    EXPECT_EQ(Polls(), polls);

    OpenQrWindow();
    Scan(Status::Confirmed);
    EXPECT_EQ(AwaitLogin()["uid"], "10001");
}

TEST_F(QrLoginWindow, PollingGoesOnAfterEveryKindOfFailure) {
    game.Play("allow JSON \n allow no data");
    OpenQrWindow();
    Service().Break("/account/qrcode/status");
    Wait(4.2);
    EXPECT_EQ(TextAt(Toast), "网络异常，请检查网络后重试");
    // None of these answers has the expected shape: empty, not JSON, a number where the code is a
    // string, and data or status of the wrong type. The wait covers one interval of a second, so
    // at least one more poll has to go out after each.
    for (const char* bad : {"", "<html>", R"({"code":0,"data":{"status":"2"}})",
                            R"({"code":"0","data":5})", R"({"code":"0","data":{"status":[]}})"}) {
        const size_t polls = Polls();
        Service().Answer("/account/qrcode/status", bad);
        Wait(1.02);
        EXPECT_GT(Polls(), polls) << bad;
    }
    Service().Restore();
    Scan(Status::Confirmed);
    EXPECT_EQ(AwaitLogin()["uid"], "10001");
}

TEST_F(QrLoginWindow, WithoutACodeThePlayerCanStillRefreshOrLeave) {
    game.Play("allow JSON \n allow no data \n allow Get qr code data is null");
    const std::string path = "/account/qrcode/gen";
    const std::function<void()> faults[] = {
        [&] { Service().Break(path); },
        [&] { Service().Answer(path, "{}", 500); },
        [&] { Service().Answer(path, ""); },
        [&] { Service().Answer(path, R"({"code":"7"})"); },
        [&] { Service().Answer(path, R"({"code":"0","data":[]})"); },
        [&] { Service().Hang(path); },
    };
    // One cancel is due for each close, whatever went wrong before.
    EXPECT_CALL(callback, OnLoginCancel).Times(std::size(faults));
    for (const auto& fault : faults) {
        fault();
        OpenQrWindow();
        // Just past the 10 second limit, after which even a request that hangs must have freed the
        // refresh button.
        Wait(10.1);
        EXPECT_TRUE(game.Get<engine::Selectable>(Card + "RefreshButton")->IsInteractable());
        Click("CloseButton");
        EXPECT_FALSE(IsOpen("QrCodeLogin") || IsOpen("WaitForNet"));
    }
}

TEST_F(QrLoginWindow, ACodeThatComesAfterTheCloseIsDropped) {
    Service().Hang("/account/qrcode/gen");
    OpenQrWindow();
    Wait(10.1);
    Click("CloseButton");
    Service().Restore();
    // Longer than the 4 seconds to a first poll, so a late code that was taken up would show.
    Wait(5);
    EXPECT_EQ(Polls(), 0);
    EXPECT_EQ(game.log.Count("inactive node"), 0);
}

TEST_F(QrLoginWindow, TheHelpWindowShowsABuildsOwnPicture) {
    game.Play("allow fileUrl = ");
    const auto file = game.DataFolder() / "guide.png";
    engine::Bitmap(30, 13, {255, 0, 0, 255}).SavePng(file);
    game.WriteAsset("StreamingAssets/zr_scanguide.png", base::ReadFile(file).value());
    OpenQrWindow();
    Click("QrCodeHelperButton");

    const engine::Bitmap screen = engine::The<engine::Graphics>().Capture();
    // The picture is plain red, so one pixel near the middle is enough, however the picture is
    // scaled.
    EXPECT_EQ(screen.At(screen.Width() / 2, screen.Height() / 2 - 20),
              (engine::Pixel{255, 0, 0, 255}));
}

TEST_F(QrLoginWindow, TheHelpWindowAndTheDownloadLinkLeadBackToIt) {
    OpenQrWindow();
    Click("DownloadButton");
    EXPECT_THAT(game.GetDriver().OpenedPages(),
                testing::ElementsAre(Service().Deployment().production.portalUrl));

    Click("QrCodeHelperButton");
    EXPECT_TRUE(IsOpen("QrCodeLoginHelper") && !IsOpen("QrCodeLogin"));
    game.Play("click ZRSDKQrCodeLoginHelperPanel/BackGround/BackButton");
    Scan(Status::Confirmed);
    EXPECT_EQ(AwaitLogin()["uid"], "10001");
}

TEST_F(QrLoginWindow, KeysAloneReachTheAccountLogin) {
    OpenQrWindow();
    game.Play("tap down \n wait 0.1 \n tap down \n wait 0.1 \n tap submit \n wait 0.2");
    EXPECT_FALSE(IsOpen("QrCodeLogin"));
    EXPECT_TRUE(passport::VTWinManager::Instance().IsOpen("Login"));
    EXPECT_EQ(QrCodeService::Instance().LoginOptions["isSwitchAccount"], true);
    // Leaving for the account login voids the code, just as closing does.
    EXPECT_EQ(Service().Requests("/qrcode/invalid").size(), 1);
}

TEST_F(QrLoginWindow, WithTheToggleOffTheNextRunAsksAgain) {
    OpenQrWindow();
    Click("AutoLoginToggle");
    Scan(Status::Confirmed);
    // The login info is not needed, but the login has to be over before the setting is read.
    AwaitLogin();
    EXPECT_EQ(engine::The<base::SettingsStore>().Get("qrAutoLogin"), "False");

    Restart();
    Init();
    OpenQrWindow();
    EXPECT_TRUE(IsOpen("QrCodeLogin"));
}

}  // namespace
}  // namespace platform_sdk

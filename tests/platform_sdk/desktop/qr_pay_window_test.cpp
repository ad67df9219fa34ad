/*
 * Checks the platform's own pay window, which makes no order itself and so cannot tell how a
 * scanned code was paid. Closing it before a scan reports 2100, while a scan or the finish button
 * leads to 2090, both without a trade number.
 */
#include "pay_test.h"
#include "platform_sdk/desktop/config/channel_config_manager.h"

namespace platform_sdk {
namespace {

using Status = local_service::ScanStatus;

/// A player who has logged in by QR code, on a channel that is not the maker's.
class QrPayWindow : public PayTest {
protected:
    QrPayWindow() {
        LogIn();
        ChannelConfig().Set(ChannelConfigManager::KEY_ZRCHANNEL_ID, "elsewhere");
    }

    std::string ScanTip() const { return ScanTipOf(Window + "QrCodePanel"); }

    static inline const std::string Window = "/ZRSDKLopper/ZRSDKQrCodePayPanel/BackGround/";
};

TEST_F(QrPayWindow, AScanEndsThePollsAndMakesTheResultUnknown) {
    Pay();
    EXPECT_EQ(Service().Orders().size(), 0);
    // The goods set no quantity, so 1 is the default.
    EXPECT_EQ(Service().Requests(CodePath).at(0).Param("productQuantity"), "1");
    ScanScreen(Status::Scanned);
    EXPECT_EQ(ScanTip(), "请在手游完成操作,点击可刷新");
    Wait(3);
    EXPECT_EQ(Polls(), 1);

    Press(Window + "CloseButton");
    EXPECT_EQ(TakeResults(), Lines{"others 2090"});
    EXPECT_FALSE(IsOpen("QrCodePay"));
}

TEST_F(QrPayWindow, BeforeAScanClosingCancelsAndFinishingDoesNot) {
    Pay();
    Press(Window + "CloseButton");
    Pay();
    Press(Window + "FinishPayButton");
    Wait(6);
    EXPECT_EQ(TakeResults(), (Lines{"cancel 2100", "others 2090"}));
    EXPECT_EQ(Polls(), 0);
    EventsUpTo(R"("2100")");
}

TEST_F(QrPayWindow, PollsGoOnUntilTheCodeEndsAndStartAgainWithANewOne) {
    Pay();
    Service().Break(StatusPath);
    ScanScreen(Status::Withdrawn);
    Service().Restore();
    Wait(2);
    // One poll failed and two were answered with Withdrawn, which neither ends the polls nor shows
    // the layer here. Status 12 does both on the fourth.
    EXPECT_EQ(Polls(), 3);
    EXPECT_EQ(ScanTip(), "");

    Service().Answer(StatusPath, R"({"code":"0","data":{"status":12}})");
    Wait(3);
    EXPECT_EQ(Polls(), 4);
    EXPECT_EQ(ScanTip(), "操作失败，点击刷新");

    Service().Restore();
    Press(Window + "RefreshButton");
    ScanScreen(Status::Expired);
    EXPECT_EQ(ScanTip(), "二维码过期，点击刷新");
}

TEST_F(QrPayWindow, KeepsItsPaymentUnderTheHelpAndSaysWhenNoCodeComes) {
    game.Play("allow Get qr code data is null");
    Pay("G7");
    Press(Window + "QrCodeHelperButton");
    // Set before going back, since that asks for a new code under the same trade number. The
    // refusal tells the game nothing while the window is still open.
    Service().Answer(CodePath, R"({"code":"5"})");
    Press("/ZRSDKLopper/ZRSDKQrCodePayHelperPanel/BackGround/BackButton");

    EXPECT_EQ(Service().Requests(CodePath).back().Param("gameTradeNo"), "G7");
    EXPECT_EQ(ScanTip(), "操作失败");
    Wait(10);
    EXPECT_EQ(TextAt(Toast), "网络访问超时");
    EXPECT_EQ(TakeResults(), Lines{});
}

}  // namespace
}  // namespace platform_sdk

/*
 * Drives the passport's pay window by clicks and keys, and checks it from three sides: the
 * requests that reached the service, what stands on screen, and the results the game heard. Pay
 * opens the window, the test then changes what the service answers, and a wait lets the window
 * find out by itself. Those waits are counted: the order is searched about every 3 seconds, and a
 * mobile code is first polled after about 4 seconds and then each second.
 */
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "passport/vantorel_account_data.h"
#include "passport/vt_config.h"
#include "passport/windows/vt_win_manager.h"
#include "pay_test.h"

namespace platform_sdk {
namespace {

using Status = local_service::ScanStatus;

/// The passport's pay window, with the desktop back end as its host.
class PassportPay : public PayTest {
protected:
    // The requests are expected to name 10001, the tail of goods.Uid, so an id taken from here
    // would show up as "player".
    PassportPay() { passport::VantorelAccountData::Instance().passportId = "player"; }

    static bool IsUp(const std::string& window) {
        return passport::VTWinManager::Instance().IsOpen(window);
    }
    static std::string OrderPage() {
        return Service().Url("/pay/order/" + Service().Orders().back().tradeNo);
    }
    static local_service::Request LastPictureRequest() {
        return Service().Requests(PicturePath).at(Service().Requests(PicturePath).size() - 1);
    }

    void Choose(const std::string& way) {
        Press(Window + "BottomPanel/PayTypePanel/" + way + "Button");
    }
    void Close() { Press(Window + "TitlePanel/CloseButton"); }
    bool IsShown(const std::string& path) const { return game.NodeAt(path)->IsActiveInScene(); }
    std::string Tip() const { return TextAt("/VTRootCanvas/VTTipPanel/TipText"); }

    static constexpr const char* PicturePath = "/v3/createQrCode";
    static inline const std::string Window = "/VTRootCanvas/VTPayPanel/BackGround/";
    static inline const std::string Area = Window + "MiddlePanel/QrCodePanel";
    static inline const std::string Waiting = Area + "/VTWaitForNetPanel";
};

TEST_F(PassportPay, EitherOutsideServiceShowsTheOrdersCodeUntilItIsPaid) {
    for (const auto& [way, channel] : {std::pair{"WeChat", "401"}, {"AliPay", "416"}}) {
        Pay(way);
        Choose(way);
        EXPECT_EQ(CodeOnScreen(), OrderPage());
        EXPECT_EQ(LastPictureRequest().Param("channelId"), channel);
        // 601 cents are 6.01 units, which round up to 7.
        EXPECT_EQ(LastPictureRequest().Param("price"), "7");
        EXPECT_EQ(LastPictureRequest().Param("passportId"), "10001");
        Wait(4);
        EXPECT_EQ(TakeResults(), Lines{});

        Service().PayOrder();
        Wait(7);
        EXPECT_EQ(TakeResults(), Lines{std::string("success 0 ") + way});
        EXPECT_EQ(lastResult.ZrTradeNo, Service().Orders().back().tradeNo);
        EXPECT_FALSE(IsUp("Pay"));
    }
}

// 600 cents divide evenly and stay 6 units, while a single cent already costs 1. 16777217 is 2^24
// + 1, the first whole number that a 32-bit float cannot hold.
TEST_F(PassportPay, ThePriceIsRoundedUpToWholeUnitsAsTheServerWantsIt) {
    // The last is where a float would round 1677721700 cents to 16777218 units.
    for (const auto& [cents, units] : {std::pair{600, "6"}, {1, "1"}, {1677721700, "16777217"}}) {
        goods.PayAmount = cents;
        Pay();
        EXPECT_EQ(LastPictureRequest().Param("price"), units) << cents;
        EXPECT_EQ(CodeOnScreen(), OrderPage()) << cents;
        // A window with a live code refuses the next Pay with 2070, so each round has to close its
        // own.
        Close();
    }
    EXPECT_EQ(TakeResults(), (Lines{"cancel 2100 G1", "cancel 2100 G1", "cancel 2100 G1"}));
}

// The polls add up to five: one that finds the code expired and ends the polling, one that fails
// after the refresh, and three in the next 3 seconds. A scanned code is polled on, and brings the
// game no result until the order itself is paid.
TEST_F(PassportPay, TheMobileCodeFollowsThePhoneButOnlyTheOrderPays) {
    Pay();
    Choose("MobileGame");
    ScanScreen(Status::Expired);
    EXPECT_EQ(ScanTipOf(Area), "二维码过期\n点击刷新");
    Wait(3);
    EXPECT_EQ(Polls(), 1);

    Press(Area + "/RefreshButton");
    EXPECT_EQ(ScanTipOf(Area), "");
    Service().Break(StatusPath);
    ScanScreen(Status::Scanned);
    EXPECT_EQ(Tip(), "网络异常，请稍后重试");
    Service().Restore();
    Wait(3);
    EXPECT_EQ(ScanTipOf(Area), "请在手游完成操作");
    EXPECT_EQ(Polls(), 5);
    EXPECT_EQ(TakeResults(), Lines{});

    Service().PayOrder();
    Wait(3.2);
    EXPECT_EQ(TakeResults(), Lines{"success 0 G1"});
    EXPECT_EQ(NamesOf(EventsUpTo("zr_pay/success")),
              (Lines{"device.connect", "qxGameZrPay", "qxScanResultFail", "qxScanResultSuccess",
                     "zr_pay/success"}));
}

TEST_F(PassportPay, ClosingCancelsAndEndsAllRequests) {
    Pay();
    Choose("MobileGame");
    Close();
    Wait(8);
    EXPECT_EQ(TakeResults(), Lines{"cancel 2100 G1"});
    EXPECT_EQ(Polls(), 0);
    EXPECT_EQ(Service().Requests(SearchPath).size(), 0);
}

TEST_F(PassportPay, WorksByKeysAloneWhileTheGameIsPaused) {
    // With the time scale at zero, only what runs on unscaled time goes on, and the order search
    // has to be among it.
    engine::The<engine::Time>().SetScale(0);
    Pay();
    game.Play("tap submit\nwait 0.2\ntap down\nwait 0.2\ntap right\nwait 0.2\ntap submit");
    Service().PayOrder();
    Wait(3.2);
    EXPECT_EQ(LastPictureRequest().Param("channelId"), "416");
    EXPECT_EQ(TakeResults(), Lines{"success 0 G1"});
}

TEST_F(PassportPay, OverlappingPaidAnswersPayTheirOwnOrderOnce) {
    Pay("G1");
    Service().PayOrder();
    Service().Hang(SearchPath);
    Wait(6.5);
    ASSERT_TRUE(Service().WaitForRequests(SearchPath, 2));
    Close();
    Pay("G2");

    // Lets both held answers go, each saying that G1 is paid. One success is told, under G1 and
    // after its cancel, and the window now open for G2 stays.
    Service().Restore();
    Wait(1);
    EXPECT_EQ(TakeResults(), (Lines{"cancel 2100 G1", "success 0 G1"}));
    EXPECT_TRUE(IsUp("Pay"));
}

TEST_F(PassportPay, ARefusedRepeatDoesNotRenameTheOrderOnScreen) {
    Pay("G1");
    Pay("G2");
    Service().PayOrder();
    Wait(3.2);
    // The refused call reports no trade number, and the payment still goes under G1 though goods
    // holds G2 by now.
    EXPECT_EQ(TakeResults(), (Lines{"fail 2070", "success 0 G1"}));
}

// A hundred searches 3 seconds apart take about 300 seconds: the button is still hidden at 295,
// and the limit is passed at 307. The failure is not final, since a press searches once more and
// can still bring a success for the same order.
TEST_F(PassportPay, TheSearchGivesUpAfterAHundredTriesAndFinishTriesOnceMore) {
    Pay();
    Wait(295);
    EXPECT_FALSE(IsShown(Window + "MiddlePanel/Button"));
    Wait(12);
    EXPECT_EQ(Service().Requests(SearchPath).size(), 100);
    EXPECT_EQ(TakeResults(), Lines{"fail 2000 G1"});

    Service().PayOrder();
    Press(Window + "MiddlePanel/Button");
    EXPECT_EQ(TakeResults(), Lines{"success 0 G1"});
    EXPECT_FALSE(IsUp("Pay"));
}

// Unlike an order whose code is on screen, a failed one gives way to the next Pay while the window
// is up. It has had its result by then, so the close cancels G2 alone.
TEST_F(PassportPay, ARefusedCodeFailsAndTheNextOrderReplacesIt) {
    Service().Answer(PicturePath, R"({"code":5})");
    Pay("G1");
    EXPECT_EQ(Tip(), "订单创建失败");
    EXPECT_TRUE(IsUp("Pay"));

    Service().Restore();
    Pay("G2");
    Close();
    EXPECT_EQ(TakeResults(), (Lines{"fail 2000 G1", "cancel 2100 G2"}));
    EXPECT_FALSE(IsUp("Pay"));
}

TEST_F(PassportPay, WithoutAUsableAnswerNoCodeIsShownAndNothingIsReported) {
    game.Play("allow The pay code cannot be read");
    Pay();
    for (const char* answer : {"<html>", R"({"code":1,"qrCode":"bm8gcGljdHVyZQ=="})"}) {
        Service().Answer(PicturePath, answer);
        Choose("AliPay");
        EXPECT_FALSE(IsShown(Waiting));
        EXPECT_EQ(CodeOnScreen(), "");
    }

    // The code is the number 0, not the string "0", and the answer counts as none: the wait panel
    // stays until the limit of 10 seconds.
    Service().Answer(CodePath, R"({"code":0,"data":{"qrcode":"x"}})");
    Choose("MobileGame");
    EXPECT_TRUE(IsShown(Waiting));
    Wait(10);
    EXPECT_FALSE(IsShown(Waiting));
    EXPECT_EQ(Tip(), "网络访问超时");
    EXPECT_EQ(TakeResults(), Lines{});
}

TEST_F(PassportPay, ALateCodeDoesNotReplaceThatOfTheChosenWay) {
    Service().Delay(PicturePath, std::chrono::seconds(2));
    Pay();
    Choose("MobileGame");
    Wait(3);
    EXPECT_THAT(CodeOnScreen(), testing::HasSubstr(Service().LastQrCode()));
}

TEST_F(PassportPay, ASandboxOrderIsConfirmedWithoutTheGameHearingOfIt) {
    Service().SetSandboxPayments(true);
    Pay();
    EXPECT_FALSE(IsUp("Pay"));
    Press("/VTRootCanvas/VTSandboxConfirmPanel/BackGround/ConfirmButton");

    EXPECT_EQ(LastPictureRequest().Param("channelId"), "401");
    EXPECT_TRUE(Service().Orders().back().paid);
    EXPECT_EQ(Tip(), "支付成功");
    Wait(4);
    EXPECT_FALSE(IsUp("SandboxConfirm") || IsUp("Pay"));
    EXPECT_EQ(TakeResults(), Lines{});
}

TEST_F(PassportPay, ACancelledSandboxOrderStaysUnpaidAndBringsNoWindowBack) {
    Service().SetSandboxPayments(true);
    Pay();
    Press("/VTRootCanvas/VTSandboxConfirmPanel/BackGround/CancelButton");
    EXPECT_FALSE(IsUp("SandboxConfirm") || IsUp("Pay"));
    EXPECT_FALSE(Service().Orders().back().paid);
    EXPECT_EQ(TakeResults(), Lines{});
}

TEST_F(PassportPay, OffersWhatTheServerAllowsButRemembersTheLastWay) {
    std::vector<std::string>& offered = passport::VTConfig::Instance().payType;
    offered = {"cash"};
    Pay();
    EXPECT_EQ(Tip(), "暂无可用的支付方式");
    EXPECT_EQ(TakeResults(), Lines{"fail 2000 G1"});
    EXPECT_FALSE(IsUp("Pay"));

    offered = {"mobileQrCode", "aliQrCode"};
    Pay();
    EXPECT_EQ(LastPictureRequest().Param("channelId"), "416");
    EXPECT_FALSE(IsShown(Window + "BottomPanel/PayTypePanel/WeChatButton"));
    Close();

    // The last request names 416 although only wxQrCode is offered, because the way used last
    // outranks the offer. A single entry leaves nothing to choose, so the whole button panel is
    // hidden.
    offered = {"wxQrCode"};
    Pay();
    EXPECT_EQ(LastPictureRequest().Param("channelId"), "416");
    EXPECT_FALSE(IsShown(Window + "BottomPanel"));
}

TEST_F(PassportPay, NamesCannotAddMarkup) {
    goods.ProductName = "<size=90>x";
    passport::VantorelAccountData::Instance().passportId = "</color>y";
    Pay();
    // Each text is a label of 3 glyphs and then the name, character by character: the size tag has
    // 9 and the x makes 10, the closing color tag has 8 and the y makes 9. Read as markup, each
    // name would leave a single glyph.
    EXPECT_EQ(game.Get<engine::Text>(Window + "TopPanel/ProductText")->GlyphCount(), 3 + 10);
    EXPECT_EQ(game.Get<engine::Text>(Window + "TopPanel/AccountText")->GlyphCount(), 3 + 9);
}

}  // namespace
}  // namespace platform_sdk

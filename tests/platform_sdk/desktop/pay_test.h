#pragma once

#include <fmt/format.h>

#include "desktop_test.h"

namespace platform_sdk {

/// Pays through the facade, and writes down the results that the game hears.
class PayTest : public DesktopTest {
protected:
    using Lines = std::vector<std::string>;

    PayTest() {
        ON_CALL(callback, OnPaySuccess).WillByDefault(NoteAs("success"));
        ON_CALL(callback, OnPayFail).WillByDefault(NoteAs("fail"));
        ON_CALL(callback, OnPayCancel).WillByDefault(NoteAs("cancel"));
        ON_CALL(callback, OnPayOthers).WillByDefault(NoteAs("others"));
        Init();
    }

    void Pay(const std::string& gameTradeNo = "G1") {
        goods.GameTradeNo = gameTradeNo;
        Sdk().Pay(goods);
        Wait(0.3);
    }

    /// Each as its kind, its code and the game's trade number: "fail 2000 G1".
    Lines TakeResults() { return std::exchange(results, {}); }

    /// Clicks what is at a full path.
    void Press(const std::string& path) {
        game.Play("click " + path);
        Wait(0.2);
    }

    /// What the layer over a code says; empty while it is hidden.
    std::string ScanTipOf(const std::string& qrCodePanel) const {
        const std::string layer = qrCodePanel + "/ScanTipPanel";
        return game.Number(layer + ":CanvasGroup.Alpha") > 0 ? TextAt(layer + "/ScanTipText") : "";
    }

    /// Has the phone report a status of the code on screen, and waits for the first poll.
    void ScanScreen(local_service::ScanStatus status) {
        Service().SetScanStatus(status,
                                base::Json::ParseObject(CodeOnScreen()).At("qrcode").AsString());
        Wait(4.3);
    }

    static size_t Polls() { return Service().Requests(StatusPath).size(); }

    static constexpr const char* OrderPath = "/pay/create-order";
    static constexpr const char* SearchPath = "/pay/query-order-status";
    static constexpr const char* CodePath = "/pay/qrcode/init";
    static constexpr const char* StatusPath = "/pay/qrcode/status";

    PayInfo goods{.Uid = "pelorin__10001",
                  .ProductId = "p6",
                  .ProductName = "余烬礼包",
                  .PayAmount = 601,
                  .RoleId = "r1",
                  .RoleName = "a&b=c #1"};
    PayResult lastResult;

private:
    std::function<void(const PayResult&)> NoteAs(const char* kind) {
        return [this, kind](const PayResult& result) {
            lastResult = result;
            const std::string number = result.GameTradeNo.value_or("");
            results.push_back(
                fmt::format("{} {}{}", kind, result.Code, number.empty() ? "" : " " + number));
        };
    }

    Lines results;
};

}  // namespace platform_sdk

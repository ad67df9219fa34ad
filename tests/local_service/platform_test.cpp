/*
 * Checks the platform side of the local service: login by QR code, session checks, gifts, and
 * orders with their payment. Most requests go through the fixture's signed Platform call, while
 * pay codes for orders come from the passport side, so an order passes through both. Platform
 * answers use 0 for success, passport answers 1. Tests play the phone, the payer and the clock
 * through the service object, then ask for the status over HTTP as a client would.
 */
#include <png.h>
#include <zbar.h>

#include "base/encoding.h"
#include "base/text.h"
#include "local_service/service_fixture.h"

namespace local_service {
namespace {

class PlatformServers : public ServiceFixture {
protected:
    std::string NewLoginCode() {
        return Platform("/account/qrcode/gen")["data"]["qrcode"].AsString();
    }

    // Polling is not a mere look: while the phone plays by itself, each poll may move the code one
    // step on.
    Json Poll(const std::string& code) {
        return Platform("/account/qrcode/status", {{"qrcode", code}})["data"];
    }

    // The Base64 text goes into the address unescaped, so a '+' in it arrives as it is and must
    // not be read as a space.
    Json VerifySession(const std::string& authInfo) {
        const std::string query = "?authInfo=" + base::ToBase64(authInfo);
        return Json::ParseObject(Fetch("/account/verify-session/7" + query).body);
    }

    // The amount is in hundredths: 601 stands for a price of 6.01, which the pay code later takes
    // as 7.
    std::string CreateOrder() {
        const Json answer = Platform("/pay/create-order/pelorin/7", {{"paidAmount", "601"}});
        EXPECT_EQ(answer["code"], Json("0"));
        EXPECT_EQ(answer["data"].AsObject().size(), 14u);
        return answer["data"]["tradeNo"].AsString();
    }

    Json OrderStatus(const std::string& tradeNo) {
        return Platform("/pay/query-order-status/7", {{"tradeNo", tradeNo}})["data"]["status"];
    }
};

// Returns the text of the one code in the picture, or an empty string when the scanner finds none
// or several.
std::string ScanPicture(const std::string& png) {
    png_image image{.version = PNG_IMAGE_VERSION};
    EXPECT_TRUE(png_image_begin_read_from_memory(&image, png.data(), png.size()));
    // The format has to be set between the two reading calls, since it decides the buffer's size
    // and what is written there. One grey byte for each pixel is what the scanner's "Y800"
    // expects.
    image.format = PNG_FORMAT_GRAY;
    std::vector<uint8_t> grey(PNG_IMAGE_SIZE(image));
    EXPECT_TRUE(png_image_finish_read(&image, nullptr, grey.data(), 0, nullptr));

    zbar::Image picture(image.width, image.height, "Y800", grey.data(), grey.size());
    zbar::ImageScanner scanner;
    return scanner.scan(picture) == 1 ? picture.symbol_begin()->get_data() : "";
}

TEST_F(PlatformServers, ThePhoneLogsTheLocalPlayerInOnceForEachCode) {
    const std::string code = NewLoginCode();
    EXPECT_EQ(Poll(code)["status"], Json("1"));
    // The second poll finds the code confirmed and carries the login's data. A third gets 11 and
    // nothing else, so the token is handed out once.
    const Json confirmed = Poll(code);
    EXPECT_EQ(confirmed["status"], Json("2"));
    EXPECT_EQ(confirmed["certification"], Json("2"));
    EXPECT_EQ(Poll(code), Json::Object({{"status", "11"}}));

    const auto loginBy = [&](std::string token) {
        return Platform("/account/qrcode/loginByToken", {{"token", token}});
    };
    // The token from the poll leads to the same player as the poll itself named.
    EXPECT_EQ(loginBy(confirmed["token"].AsString())["data"]["uid"], confirmed["uid"]);
    EXPECT_NE(Code(loginBy("made up")), 0);
}

TEST_F(PlatformServers, ACodePlayedByHandWaitsExpiresOrIsWithdrawn) {
    // From here on a poll leaves the status as it is, and the test decides what the phone does.
    service->PlayPhoneByHand();
    service->SaveAccount({.passportId = "wren"});
    service->SetPhoneAccount("wren");
    const std::string withdrawn = NewLoginCode();
    const std::string left = NewLoginCode();
    // Made last on purpose: the confirmation below reaches this code, while the one before it
    // stays at 0.
    const std::string confirmed = NewLoginCode();

    service->SetScanStatus(ScanStatus::Confirmed);
    Platform("/qrcode/invalid", {{"qrcode", withdrawn}});
    EXPECT_EQ(Poll(confirmed)["passportId"], Json("wren"));
    EXPECT_EQ(Poll(withdrawn)["status"], Json("13"));
    EXPECT_EQ(Poll(left)["status"], Json("0"));
    // Five minutes end a code that nobody scanned.
    clock.Advance(5min);
    EXPECT_EQ(Poll(left)["status"], Json("11"));
}

TEST_F(PlatformServers, ASessionNeedsASignedAuthInfoAValidTokenAndPlayTime) {
    Account minor = service->SaveAccount(
        {.passportId = "wren", .certification = Certification::Minor, .leftSeconds = 90});
    const std::string token = service->IssueToken("wren");
    // The tildes put a '+' into the Base64 text.
    const std::string authInfo =
        SignedJson({{"authToken", token}, {"uid", minor.uid}, {"extData", "~~~"}});
    const Json answer = VerifySession(authInfo);
    EXPECT_EQ(Code(answer), 0);
    EXPECT_EQ(answer["data"]["leftSeconds"], Json(90));

    // Changed after signing, so the text no longer fits its signature.
    EXPECT_EQ(Code(VerifySession(base::ReplaceAll(authInfo, "~", "!"))), 101);
    EXPECT_EQ(Code(VerifySession("no JSON")), 101);
    // The signature is right here, but the uid is not that of the token's owner.
    EXPECT_EQ(Code(VerifySession(SignedJson({{"authToken", token}, {"uid", "1"}}))), 103);

    minor.leftSeconds = 0;
    service->SaveAccount(minor);
    // The token is still good, but no play time is left, which has its own code.
    EXPECT_EQ(Code(VerifySession(authInfo)), -7);
    service->RevokeTokens("wren");
    // The play time is still 0, yet the answer is now 103: the token is checked before the time.
    EXPECT_EQ(Code(VerifySession(authInfo)), 103);
}

TEST_F(PlatformServers, AGiftIsGivenOnceToEachRole) {
    const auto exchange = [&](std::string code, std::string role) {
        const std::string body = SignedJson({{"giftCode", code}, {"roleId", role}});
        return Code(Json::ParseObject(Post("/push/gift/exchange", body).body));
    };
    EXPECT_NE(exchange("OTHER", "1"), 0);
    EXPECT_EQ(exchange("WELCOME", "1"), 0);
    // The same role is refused the second time, while another role can still use the same code.
    EXPECT_NE(exchange("WELCOME", "1"), 0);
    EXPECT_EQ(exchange("WELCOME", "2"), 0);
}

TEST_F(PlatformServers, AnOrderGetsAPayCodeAtItsRoundedPriceAndIsPaidOnlyByHand) {
    const std::string tradeNo = CreateOrder();
    const std::string other = CreateOrder();
    // The exact price is refused; only 6.01 rounded up to 7 fits the order.
    EXPECT_NE(Code(Passport("createQrCode", {{"ext", tradeNo}, {"price", "6.01"}})), 1);
    EXPECT_NE(Code(Passport("createQrCode", {{"ext", "unknown"}, {"price", "7"}})), 1);
    const Json answer =
        Passport("createQrCode", {{"ext", tradeNo}, {"price", "7"}, {"width", "700"}});
    // The picture is read back by a scanner, which shows that it leads to the page of this very
    // order.
    EXPECT_EQ(ScanPicture(base::FromBase64(answer["qrCode"].AsString()).value()),
              service->Url("/pay/order/" + tradeNo));

    const std::string code =
        Platform("/pay/qrcode/init", {{"paidAmount", "601"}})["data"]["qrcode"].AsString();
    EXPECT_EQ(Platform("/pay/qrcode/status", {{"qrcode", code}})["data"]["status"], Json("0"));
    EXPECT_EQ(Poll(code)["status"], Json("11")) << "A pay code must not log anybody in";

    // Making a pay code pays nothing; the status changes only with PayOrder, and only for the
    // order named.
    EXPECT_EQ(OrderStatus(tradeNo), Json(0));
    service->PayOrder(tradeNo);
    EXPECT_EQ(OrderStatus(tradeNo), Json(1));
    EXPECT_EQ(OrderStatus(other), Json(0));
}

TEST_F(PlatformServers, ASandboxOrderIsPaidByItsConfirmation) {
    service->SetSandboxPayments(true);
    Params order{{"ext", CreateOrder()}, {"price", "7"}};
    // The first request is answered with 823 and pays nothing. Sending the same order again with
    // confirmPayType both succeeds and pays it, without PayOrder.
    EXPECT_EQ(Code(Passport("createQrCode", order)), 823);
    EXPECT_EQ(OrderStatus(order["ext"]), Json(0));
    order["confirmPayType"] = "SANDBOX";
    EXPECT_EQ(Code(Passport("createQrCode", order)), 1);
    EXPECT_EQ(OrderStatus(order["ext"]), Json(1));
}

}  // namespace
}  // namespace local_service

/*
 * Compares the JSON of the SDK's records and the results of its text helpers with exact strings,
 * so a changed key, order or escape fails here. The helpers are reached through Instance() with a
 * TestApp running, while the records need none.
 */
#include <gmock/gmock.h>

#include "platform_sdk/account_records.h"
#include "platform_sdk/base64_utils.h"
#include "platform_sdk/channel_utils.h"
#include "platform_sdk/currency_records.h"
#include "platform_sdk/pay_records.h"
#include "platform_sdk/social_records.h"
#include "support/engine/test_app.h"

namespace platform_sdk {
namespace {

TEST(SdkRecords, WriteTheKeysAndOrderThatThePlatformSideExpects) {
    // ZrTradeNo is set but must not appear in the output. A CustomInfo without a value is written
    // as null, whereas texts left at their default are written as empty strings, and the quantity
    // defaults to 1.
    const PayInfo pay{.RoleName = "火",
                      .ZrTradeNo = "unsent",
                      .GameCallBackURL = "u",
                      .CustomInfo = std::nullopt};
    EXPECT_EQ(pay.ToJson(),
              R"({"uid":"","productId":"","productName":"","productDesc":"","payAmount":0,)"
              R"("currencyName":"","roleId":"","roleName":"\u706b","roleLevel":0,"roleVipLevel":0,)"
              R"("serverId":"","zoneId":"","partyName":"","virtualCurrencyBalance":"",)"
              R"("customInfo":null,"gameTradeNo":"","gameCallbackUrl":"u","productQuantity":1,)"
              R"("additionalParams":""})");
    // The numeric code is written as text.
    EXPECT_EQ(PayResult{.Code = 2000}.ToJson(),
              R"({"code":"2000","msg":"","gameTradeNo":"","zrTradeNo":"","channelCode":"",)"
              R"("channelMsg":""})");
    // The values stand in field order, which is not the order of the keys: the last one, t, is
    // written second. The extra parentheses keep the macro from splitting at the commas in the
    // braces.
    EXPECT_EQ((VirtualCurrencyRewardInfo{1, "c", 2, "r", "g", "t"}.ToJson()),
              R"({"amount":1,"gameTradeNo":"t","currencyName":"c","currencyTotal":2,)"
              R"("reason":"r","gainChannelType":"g"})");
    EXPECT_EQ((InviteInfo{"a", "c", "p", "e"}.ToJson()),
              R"({"appLinkURL":"a","channelName":"c","previewImageURL":"p","extJsonParams":"e"})");
}

TEST(SdkUtils, Base64FollowsTheEncodingAndRefusesOtherText) {
    support::TestApp app;
    const Base64Utils& base64 = Base64Utils::Instance();
    EXPECT_EQ(base64.Encode("火a"), "54GrYQ==");
    // UTF-16 is little endian and has no byte order mark: 火, U+706B, gives the bytes 6B 70, and a
    // gives 61 00.
    EXPECT_EQ(base64.Encode(TextEncoding::UTF16, "火a"), "a3BhAA==");
    EXPECT_EQ(base64.Decode(TextEncoding::UTF16, "a3BhAA=="), "火a");
    // The bytes are 61 FF. FF cannot occur in UTF-8 and becomes the replacement character instead
    // of an error.
    EXPECT_EQ(base64.Decode("Yf8="), "a\uFFFD");
    EXPECT_THROW(base64.Decode("not base64!"), std::invalid_argument);
}

TEST(SdkUtils, FindsTheUserInAnAuthInfo) {
    support::TestApp app;
    const auto uidIn = [](const char* json) {
        return ChannelUtils::Instance().GetUidByAuthInfo(Base64Utils::Instance().Encode(json));
    };
    EXPECT_EQ(uidIn(R"({"uid":123})"), "123");
    // A missing uid gives an empty text and a log line, while JSON that is no object throws.
    EXPECT_EQ(uidIn(R"({"deviceId":"x"})"), "");
    EXPECT_EQ(app.log.Count("authInfo do not have uid"), 1);
    EXPECT_THAT([&] { uidIn("[]"); },
                testing::ThrowsMessage<base::JsonError>(testing::HasSubstr("not a JSON object")));
}

}  // namespace
}  // namespace platform_sdk

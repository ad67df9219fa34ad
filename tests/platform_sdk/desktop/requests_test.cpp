/*
 * Checks what the desktop SDK sends over HTTP and what it makes of the answers. The signing,
 * encoding and encrypting tests compare exact text with fixed expected values. The later tests
 * call Sdk(), which talks to a scripted Service() whose answer for a path is replaced by Answer or
 * cut off by Break. Results come back through the mocked callback some time after the call, so
 * those tests call Init first and Wait before they change the service again.
 */
#include "base/clock.h"
#include "base/deployment.h"
#include "base/encoding.h"
#include "base/files.h"
#include "desktop_test.h"
#include "platform_sdk/common/redaction.h"
#include "platform_sdk/desktop/config/channel_config_manager.h"
#include "platform_sdk/desktop/http/auth_service.h"
#include "platform_sdk/desktop/http/http_request_params.h"
#include "platform_sdk/desktop/http/url_utils.h"
#include "platform_sdk/desktop/reports/aes_utils.h"

namespace platform_sdk {
namespace {

using base::Json;
using testing::_;
using testing::HasSubstr;
using testing::Optional;
using Requests = DesktopTest;

// The signatures and the cipher text here were made with the openssl command.

TEST_F(Requests, TheSignatureCoversTheSortedRawText) {
    ChannelConfig().Set("ZrAppKey", "0123456789abcdef0123456789abcdef");
    HttpRequestParams params;
    params.AddParam("b", "2");
    params.AddParam("a", "1");
    params.AddParam("c", "");
    // The empty parameter c is left out, and the others go by key, so b comes second although it
    // was added first.
    EXPECT_EQ(params.SignedUrl("u?x"), "u?x&a=1&b=2&sign=cd37662f0d63efa1a31d59f68525aea7920d8117");

    ParamSet typed;
    typed.AddParam("k", "a&b#%41 +/=中");
    EXPECT_EQ(typed.GetString(), "k=a&b#%41 +/=中");
    // GetString keeps the text raw for signing, while GetQuery escapes &, #, %, the space and the
    // three UTF-8 bytes of 中, but leaves +, / and = alone. The % of %41 becomes %25, so text that
    // looks escaped is not taken for an escape.
    EXPECT_EQ(typed.GetQuery(), "k=a%26b%23%2541%20+/=%E4%B8%AD");
}

TEST_F(Requests, TheAuthInfoHasTheTwelveHourTimeAndEndsInItsSignature) {
    base::ReplaceFile(game.DataFolder() / "narwensdk-cs/deviceid.txt", "D");
    Init();
    // The hour 13 becomes 01 in ts, with nothing to tell afternoon from morning.
    dynamic_cast<base::ManualClock&>(engine::The<base::Clock>())
        .SetLocalNow({2024, 6, 1, 13, 5, 9});
    EXPECT_EQ(
        base::FromBase64(
            AuthService::Instance().GetAuthInfo("c", "p", "t", "u", "", "7", "key", {})),
        R"({"authToken":"t","channelId":"c","deviceId":"D","planId":"p","ts":"20240601010509",)"
        R"("uid":"u","zrAppId":"7","sign":"5370c5e8def16b61b852b9c754c1fa4763d958bf"})");
}

TEST_F(Requests, ATraceIsFilledWithZerosAndEveryByteOfItEscaped) {
    engine::The<base::DeploymentFile>().production.traceIv = "ABCDEFGHIJKLMNOP";
    // Seventeen bytes are filled up to 32, two AES blocks, which makes 44 characters of Base64.
    EXPECT_EQ(AesUtils::AesEncryptor_Base64("seventeen bytes!!", "0123456789abcdef, unused"),
              "Z4SVKMmEsopHgV06AmDi3R1rMSjAAAldx+wRKiJF9aE=");
    EXPECT_FALSE(AesUtils::AesEncryptor_Base64("text", "short"));
    // Letters are escaped too and the hex digits are lower case, unlike in GetQuery.
    EXPECT_EQ(UrlEncodeUtils::UrlEncode("ab+"), "%61%62%2b");
}

TEST(Redacted, HidesSecretsAtAnyDepth) {
    // The search goes into arrays and also into strings that hold JSON themselves, as b does. The
    // number 1 is replaced by a string.
    EXPECT_EQ(Redacted(R"({"a":[{"authToken":"s"}],"b":"{\"idNumber\":1}","c":2})"),
              R"({"a":[{"authToken":"***"}],"b":"{\"idNumber\":\"***\"}","c":2})");
    EXPECT_EQ(Redacted("token=s"), "(7 bytes)");
}

TEST_F(Requests, AGiftCodeIsRedeemedOnceAndNoBadAnswerPassesForSuccess) {
    Init();
    const auto exchange = [this] {
        Sdk().ExchangeGiftCode({.RoleId = "r&1", .Cdkey = "WELCOME"});
        Wait(0.1);
    };
    // Ties the expected results to the order of the exchange calls below: redeemed, already used,
    // then two network errors.
    const testing::InSequence inOrder;
    EXPECT_CALL(callback, OnExchangeGiftCodeSuccess);
    EXPECT_CALL(callback, OnExchangeGiftCodeFail(_, "礼包码已使用"));
    EXPECT_CALL(callback, OnExchangeGiftCodeFail(3002, "发生未知网络错误")).Times(2);
    exchange();
    exchange();
    // The body says success, but the status 500 decides, so this counts as a network error.
    Service().Answer("/push", R"({"code":0})", 500);
    exchange();
    Service().Break("/push");
    exchange();

    game.Play("allow JSON \n allow no code");
    // The expected calls are used up by now, so a further success or failure callback would fail
    // the test. The answers are an empty text, an array, an object without a code and a code that
    // is no number.
    for (const char* bad : {"", "[]", "{}", R"({"code":[]})"}) {
        Service().Answer("/push", bad);
        exchange();
    }
}

TEST_F(Requests, AccountBehaviourIsAskedForTheUserWhoLoggedIn) {
    Init();
    LogIn();
    const auto ask = [this] {
        Sdk().GetAccountBehavior();
        Wait(0.1);
    };
    const testing::InSequence inOrder;
    EXPECT_CALL(callback, OnGetAccountBehaviorSuccess(Optional(HasSubstr(R"("uid":"10001")"))));
    EXPECT_CALL(callback, OnGetAccountBehaviorSuccess(Optional(std::string(R"({"a":1})"))));
    // A code of 0 is not enough for success: without data the answer goes to the failure callback,
    // with that 0 and its msg.
    EXPECT_CALL(callback, OnGetAccountBehaviorFail(0, "none"));
    EXPECT_CALL(callback, OnGetAccountBehaviorFail(-1001, "NetWork Error"));
    ask();
    Service().Answer("/account/behavior", R"({"code":0,"data":{"a":1}})");
    ask();
    Service().Answer("/account/behavior", R"({"code":0,"msg":"none"})");
    ask();
    Service().Break("/account/behavior");
    ask();
}

TEST_F(Requests, TheServiceAcceptsTheSessionOfALogin) {
    Init();
    const Json args = Json::Object({{"authInfo", base::ToBase64(LogIn().Dump())}});
    testing::MockFunction<void(int, const std::string&)> answer;
    EXPECT_CALL(answer, Call(0, HasSubstr(R"("uid":"10001")")));
    EXPECT_CALL(answer, Call(-1001, HasSubstr("网络")));

    Sdk().CallZRMethod("verifySession", args, answer.AsStdFunction());
    Wait(0.1);
    Service().Break("/account/verify-session");
    Sdk().CallZRMethod("verifySession", args, answer.AsStdFunction());
    // The name is case sensitive. This spelling leaves a log line and no answer, so the mock hears
    // two calls and not three.
    Sdk().CallZRMethod("VerifySession", args, answer.AsStdFunction());
    Wait(0.1);
    EXPECT_EQ(game.log.Count("Channel dont have VerifySession Funtions"), 1);
    // A missing authInfo throws out of the call itself instead of being reported through the
    // callback.
    EXPECT_THROW(Sdk().CallZRMethod("verifySession", Json::Object(), {}), base::JsonError);
}

}  // namespace
}  // namespace platform_sdk

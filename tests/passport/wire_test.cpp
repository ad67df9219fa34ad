#include "base/crypto.h"
#include "base/device_facts.h"
#include "passport/user_account_db.h"
#include "passport/vt_config.h"
#include "passport/wire/http_client.h"
#include "passport/wire/http_until.h"
#include "passport/wire/password_utils.h"
#include "passport_test.h"
#include "support/loopback_server.h"

namespace passport {
namespace {

using testing::HasSubstr;
using testing::Not;
using PassportWire = PassportTest;

// The signatures are from: printf %s TEXT:METHOD:key | openssl md5, and the digits in Base64.
TEST_F(PassportWire, SignsTheRawTextAndEscapesItOnce) {
    VTConfig::Instance().appKey = "key";
    The<base::DeviceFacts>().uniqueId = "dev";
    VantorelAccountData::Instance().uid = "42";
    const HttpUntil& builder = HttpUntil::Instance();

    EXPECT_EQ(builder.GetConfigParamstring(),
              "appId=7&deviceId=PC_dev&platform=PC"
              "&sign=OTU0YTM1OTI3ZjA0M2Q5OTBlYzMwMWY1MWI5YzIxODQ=&version=5.0.1");
    EXPECT_EQ(builder.GetLoginParamstring({"a&b #100%+/=名", "x+y/z=", ""}),
              "appId=7&deviceId=PC_dev&passportId=a%26b%20%23100%25+/=%E5%90%8D"
              "&password2=x%2By%2Fz%3D&platform=PC"
              "&sign=M2ZlYzQ1MjBlNmM2YWYyM2U2NDBjNDM3NjFjMjRiZDM=&version=5.0.1");
    EXPECT_EQ(builder.GetGameLoginParamstring(),
              R"({"appId":"7","deviceId":"PC_dev","onLineTag":"1","platform":"PC",)"
              R"("sign":"ODA1ZGZmMTFiMjFjNmM5MTQxYzA4Y2ZhM2U5OGM3MDM=",)"
              R"("ts":"1717243200","uid":"42","version":"5.0.1"})");
}

TEST_F(PassportWire, TheServiceDecryptsAPasswordThatCameThroughTheUrl) {
    Service().SaveAccount({.passportId = "a&b#c%41"}, "pass+word/1");
    const std::string encrypted =
        RsaUtils::RSAEncrypt(VTConfig::Instance().publickey, "pass+word/1");
    std::string answer;
    HttpClient::GetOnWorker(
        RequestUrl(BaseRequestUrl::URL_LOGIN,
                   HttpUntil::Instance().GetLoginParamstring({"a&b#c%41", encrypted, ""})),
        [&](const std::string& text) { answer = text; });
    Settle();

    EXPECT_TRUE(ReadResponse(answer).IsSuccess()) << answer;
    EXPECT_THROW(RsaUtils::RSAEncrypt("no key", "password"), base::CryptoError);
}

TEST_F(PassportWire, BuildersDeriveWhatTheirRecordsLack) {
    VantorelAccountData saved;
    saved.uid = "42";
    UserAccountDB::Instance().AddAccountData("ann", saved);
    const HttpUntil& builder = HttpUntil::Instance();

    EXPECT_THAT(builder.GetBindPhoneParamstring({.passportId = "ann"}), HasSubstr("&uid=42&"));
    EXPECT_THAT(builder.GetCaptchaParamstring({"ann"}), Not(HasSubstr("phoneCountryCode")));
    EXPECT_THAT(builder.GetCaptchaParamstring({"ann", "138"}), HasSubstr("phoneCountryCode=CN"));
    for (const char* payer : {"pc_pelorin__42", "pelorin__42", "ios_pelorinApple__42"}) {
        EXPECT_THAT(builder.GetCreateQrCodeParamstring({.PassportId = payer}, ""),
                    HasSubstr("&passportId=42&"));
    }
    EXPECT_FALSE(BaseRequestUrl::GetURL(-1) || BaseRequestUrl::GetURL(20));
    EXPECT_EQ(BaseRequestUrl::GetPayChannel(BaseRequestUrl::PAY_ZFB), "416");
}

TEST_F(PassportWire, ASteppedRequestEndsInExactlyOneCall) {
    support::LoopbackServer server;
    server.Answer("/found", "text");
    const std::pair<std::string, std::string> cases[] = {
        {server.Url("/found"), "answer text"},
        {server.Url("/missing"), "error 网络繁忙，请稍后重试"},
        {support::LoopbackServer::DeadUrl(), "error 网络异常，请稍后重试"}};
    for (const auto& [url, expected] : cases) {
        std::vector<std::string> calls;
        Windows().Start(HttpClient::GetUrl(
            url, [&](const std::string& text) { calls.push_back("answer " + text); },
            [&](const std::string& text) { calls.push_back("error " + text); }));
        Settle();
        EXPECT_THAT(calls, ElementsAre(expected));
    }
    EXPECT_EQ(server.Requests("/found").at(0).headers.at("content-type"), "application/json");
}

TEST(PassportPasswordRule, CountsUtf16UnitsAndRefusesChinese) {
    const std::pair<std::string, bool> cases[] = {
        {"1234567", false},   {"12345678", true},   {std::string(32, 'a'), true},
        {"éééé", false},      {"😀😀😀😀", true},       {std::string(33, 'a'), false},
        {"1234567一", false}, {"1234567龥", false}, {"1234567龦", true}};
    for (const auto& [password, isRegular] : cases) {
        EXPECT_EQ(StringUtil::IsPasswordRegular(password), isRegular) << password;
    }
}

}  // namespace
}  // namespace passport

/*
 * Checks what the analytics SDK puts on the wire, byte for byte, with the openssl command as an
 * independent second implementation. The first test starts at an event and ends at the decrypted
 * JSON; the second starts at a batch file left in the data folder and ends at the encrypted body.
 * Both have to set up the host, the files and the configuration before InitNarwenSDK, and wait for
 * the sleepers on the fixture's clock before they look at the server. The last test covers how a
 * parameter is joined to an address, without the SDK running.
 */
#include <regex>

#include "analytics/client_fixture.h"
#include "analytics/wire/url_util.h"
#include "base/encoding.h"
#include "support/process.h"

namespace analytics {
namespace {

using Wire = ClientFixture;

/// What `openssl md5` makes of "app7" and the salt, and its first 16 characters as hexadecimal.
constexpr const char* key = "e0dedfb2067ad0c32144247eab32a62a";
// The key characters themselves serve as the AES key, not the bytes that they spell: "e0" stands
// here as 65 30, so 16 characters fill the 128 bits.
constexpr const char* aesKey = "65306465646662323036376164306333";

/// Runs openssl on a file, and gives what it wrote.
std::string Openssl(std::vector<std::string> arguments, const std::filesystem::path& file) {
    // The file goes last, which is why a caller that needs "-in" puts it at the end of its
    // arguments.
    arguments.insert(arguments.begin(), "openssl");
    arguments.push_back(file);
    support::Process openssl(arguments);
    EXPECT_EQ(openssl.Wait(), 0) << openssl.Output();
    return openssl.Output();
}

/// The body of a request as openssl decrypts it, once openssl has found its signature right.
std::string OpenedByOpenssl(const support::ReceivedRequest& request,
                            const support::TempFolder& folder) {
    const auto body = folder.Write("request-body", request.body);
    const std::string digest = Openssl({"dgst", "-sha1", "-hmac", key}, body);
    // A SHA-1 digest is 20 bytes, so the signature is the 40 digits after the "= " that openssl
    // prints behind the file name.
    EXPECT_EQ("appId=app7&crypto=1&sign=" + digest.substr(digest.find("= ") + 2, 40),
              request.query);
    return Openssl({"enc", "-d", "-aes-128-ecb", "-K", aesKey, "-in"}, body);
}

TEST_F(Wire, ABatchIsExactlyThisJson) {
    host.nativeDeviceId = [](char* buffer) {
        std::fill_n(buffer, 36, 'n');
        return 1;
    };
    const auto env = std::make_shared<NarwenSDKEnvironment>(folder.Path(), "Windows", host);
    env->SetAttribute("lab", 7);
    const auto config = std::make_shared<NarwenSDKConfig>(env);
    config->AppId = "app7";
    config->Channel = "pelorin";
    config->BatchSize = 1;
    config->HttpTimeoutSeconds = 300;
    // Written after the environment was made but before the SDK starts. The line break belongs to
    // the stored id and is expected back in "deviceId".
    folder.Write("narwensdk-cs/deviceid.txt", "abc\n");
    NSDK::InitNarwenSDK(config);

    CustomEvent event("quote\"\ttab", "红\xff");
    // 2^53 must keep all its digits, 9007199254740992, and 5.0 is written as 5.
    event.EventBody().Set("big", std::int64_t{1} << 53).Set("share", 0.1).Set("whole", 5.0);
    NSDK::OnEvent(event);
    clock.AwaitSleepers(2);

    // The ids of the batch and the message differ in each run, so both are replaced by a fixed
    // word before the comparison.
    const std::regex guid("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}");
    const support::TempFolder scratch;
    const auto requests = server.Requests(endpoint);
    ASSERT_THAT(requests, testing::SizeIs(1));
    EXPECT_EQ(
        std::regex_replace(OpenedByOpenssl(requests[0], scratch), guid, "GUID"),
        R"({"head":{"datasource":"client","msgVersion":"4.0","zrDataVersion":"1.0.11",)"
        R"("programLanguage":"cpp","narwenSDKVersion":"0.0.1","appId":"app7","qxAppId":"",)"
        R"("appVersion":null,"channel":"pelorin","ZrAdChannelId":"","deviceId":"abc\n",)"
        R"("os":"Windows","platform":"Windows","deviceBrand":"Desktop","deviceModel":"Box",)"
        R"("network":"wifi","deviceScreen":"640x480","clientIp":"192.0.2.7",)"
        R"json("CPU":"Chip(4\u6838)","memory":"2048M","osversion":"TestOS 1","lab":7,)json"
        R"("batchDataId":"GUID","batchTimestamp":"2024-03-09 14:05:07.042"},)"
        R"("content":[{"msgType":"custom.event",)"
        R"("EventBody":{"big":9007199254740992,"share":0.1,"whole":5},)"
        R"("eventId":"quote\"\ttab","eventDesc":"\u7ea2\ufffd",)"
        R"("msgId":"GUID","timestamp":"2024-03-09 14:05:07.042",)"
        R"("nDeviceId":"nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn\u0000","isGetNDeviceId":true}]})");
}

TEST_F(Wire, AStoredBatchGoesOutAsOpensslWouldSendIt) {
    folder.Write("narwensdk-cs/app7/left-by-the-last-run",
                 "\xef\xbb\xbf"
                 R"({"head":{"appId":"app7"},"content":[{"msgId":"m1"}]})");
    const auto config = NewConfig();
    config->BatchSize = 1;
    NSDK::InitNarwenSDK(config);
    NSDK::OnDeviceConnect();
    clock.AwaitSleepers(2);

    // openssl enc -aes-128-ecb -K <aesKey>; openssl dgst -sha1 -hmac <key>
    const auto requests = server.Requests();
    // Searched for by its query, since the signature in it already depends on the whole body.
    const auto sent = std::ranges::find(
        requests, "appId=app7&crypto=1&sign=ef7afcb2f8b7ee9bbc34fb9af763eb179dc671d1",
        &support::ReceivedRequest::query);
    ASSERT_NE(sent, requests.end());
    // The JSON has 52 bytes, or 55 with the byte order mark, so padding to whole blocks gives 64
    // bytes, which are 128 digits.
    EXPECT_EQ(base::ToHex(sent->body),
              "0609aab252468bbc0391d0c849fabb6970083afbd40b445c8df3c58ffe7f8d4d"
              "6897d073b314b9c228976c0b239199c59655d60b2d8f666fe4ce2b4e0d027795");
    EXPECT_EQ(sent->method, "POST");
    EXPECT_EQ(sent->headers.at("content-type"), "application/json;charset=utf-8");
    EXPECT_THAT(Stored(), testing::IsEmpty());
}

// The addresses with a slash get plain separators, and those without one get them percent-encoded:
// "h" becomes "h%3Fk%3Dv". A question mark that is already there, in either form, is not repeated.
TEST(UrlUtil, JoinsAParameterInTheAddressesOwnForm) {
    const std::pair<const char*, const char*> cases[] = {
        {"h/p", "h/p?k=v"}, {"h/p?", "h/p?k=v"},   {"h/p?a=1", "h/p?a=1&k=v"},
        {"h", "h%3Fk%3Dv"}, {"h%3F", "h%3Fk%3Dv"}, {"h%3Fa%3D1", "h%3Fa%3D1%26k%3Dv"}};
    for (const auto& [url, expected] : cases) {
        EXPECT_EQ(UrlUtil::AddUrlParam(url, "k", "v"), expected);
        // An empty value adds nothing, not even the name.
        EXPECT_EQ(UrlUtil::AddUrlParam(url, "k", ""), url);
    }
}

}  // namespace
}  // namespace analytics

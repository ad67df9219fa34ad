// Every signature and cipher text here was made with the openssl command and the fixture's keys.

#include "base/encoding.h"
#include "base/text.h"
#include "base/url.h"
#include "local_service/service_fixture.h"

namespace local_service {
namespace {

using Wire = ServiceFixture;

TEST_F(Wire, ASignatureCoversTheUnescapedParameters) {
    const std::string platform =
        "/account/qrcode/gen?zrAppId=7&deviceId=a+b%26c/%E9%97%A8=&ts=1"
        "&sign=5f0ffa51aa008106d04db5aa13fe7edbccb66894";
    const std::string passport =
        "/v3/passport?appId=10143&passportId=player"
        "&sign=MTYxMjgxOTdhNjg0YWIxM2MzNmM1Zjk1YjVkNGI1YzI=";
    const std::string ios =
        "/v3/passport?appId=1024appid_ios&passportId=player"
        "&sign=YTI1NjcyODMwOTE4ZDE2N2IzNzBkMmE1ZDBkNDg5ODY=";
    const std::pair<std::string, Json> cases[] = {
        {platform, "0"},
        {platform + "&more=1", "101"},
        {base::ReplaceAll(platform, "ts=1", "ts=2"), "101"},
        {"/account/qrcode/gen?zrAppId=7", "101"},
        {passport, 1},
        {ios, 1},
        {base::ReplaceAll(passport, "player", "other"), 101},
        {base::ReplaceAll(passport, "/passport", "/forgotPassword"), 101},
    };
    for (const auto& [target, code] : cases) {
        EXPECT_EQ(Json::ParseObject(Fetch(target).body)["code"], code) << target;
    }
}

TEST_F(Wire, AQuestionMarkMayStandInAValue) {
    EXPECT_EQ(Fetch("/isAlive?callback=/paid?order=1").status, 200);
    ASSERT_EQ(service->Requests().size(), 1u);
    EXPECT_EQ(service->Requests()[0].Param("callback"), "/paid?order=1");
}

TEST_F(Wire, ASignatureCoversAJsonBody) {
    const std::string body = R"({"channelId":"pelorin","ts":"1","zrAppId":"7",
                                 "sign":"0ddc623579cebebe11841837877b92e4b862caa4"})";
    const Json answer = Json::ParseObject(Post("/getGameConfig?", body).body);
    EXPECT_EQ(answer["code"], Json(0));
    EXPECT_EQ(answer["data"]["loginType"], Json::Array({"qrCode", "channel"}));

    for (const std::string& wrong :
         {base::ReplaceAll(body, "pelorin", "other"), std::string("[")}) {
        EXPECT_EQ(Code(Json::ParseObject(Post("/getGameConfig?", wrong).body)), 101);
    }
}

TEST_F(Wire, TracesAreDecrypted) {
    const auto report = [&](std::string_view data) {
        return Post("/data/report", "data=" + base::EscapeUrlComponent(data),
                    "application/x-www-form-urlencoded; charset=UTF-8")
            .status;
    };
    EXPECT_EQ(report("CHsbGT8mfixDpOL4j3qMg0kfvWjpPir1hVtR/7hP8ho="), 200);
    for (const char* wrong : {"", "?", "AAAA", "AAAAAAAAAAAAAAAAAAAAAA=="}) {
        EXPECT_EQ(report(wrong), 400) << wrong;
    }
    EXPECT_EQ(service->Traces(), std::vector{Json::Object({{"action", "zrLaunch"}})});
}

TEST_F(Wire, BatchesAreCheckedDecryptedAndKeptInBounds) {
    const std::string body =
        *base::FromBase64("Jlvvqga+0EI9M1BrNfBu/8HIvNQH+8disBixALhPOiTK8JlImrqJQcBcijkRLQzs");
    const std::string target =
        "/bisdk/batchpush?appId=7&crypto=1&sign=872056bbecbbef0909173ccb3f0e134b3e028d4e";
    EXPECT_EQ(Post(target, body).status, 200);
    EXPECT_EQ(Post(target, body.substr(16)).status, 400);
    EXPECT_EQ(Post(base::ReplaceAll(target, "appId=7", "appId=8"), body).status, 400);
    EXPECT_EQ(service->Events(), (std::vector{Json::Object({{"n", 1}}), Json::Object({{"n", 2}})}));

    for (int i = 0; i < 100; ++i) {
        Post(target, body);
    }
    EXPECT_EQ(service->Batches().size(), 100u);
}

}  // namespace
}  // namespace local_service

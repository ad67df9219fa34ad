#include "base/deployment.h"

#include <gmock/gmock.h>

#include "base/json.h"
#include "support/temp_folder.h"

namespace base {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

Json CompleteFile() {
    Json json;
    for (const std::string service :
         {"auth", "recharge", "qrCode", "activity", "monitor", "data", "passport", "passportCharge",
          "policySite", "gameSite", "portal", "supportToolbox", "supportDonate"}) {
        json.Set(service + "Url", "https://" + service + ".example");
    }
    for (const std::string secret : {"appKey", "passportAppKey", "iosPassportAppKey", "traceKey",
                                     "traceIv", "analyticsSalt"}) {
        json.Set(secret, (secret + "0123456789").substr(0, 16));
    }
    return json;
}

TEST(Deployment, TheSandboxOverridesOnlyWhatItNames) {
    const Json json = CompleteFile().Set("sandbox", Json::Object({{"appKey", "other"}}));
    const DeploymentFile file = DeploymentFile::Parse(json.Dump());

    EXPECT_EQ(file.production.passportChargeUrl, "https://passportCharge.example");
    EXPECT_EQ(file.production.appKey, "appKey0123456789");
    Deployment expected = file.production;
    expected.appKey = "other";
    EXPECT_EQ(file.sandbox, expected);
    EXPECT_EQ(file.ToJson(), json.Dump());
}

TEST(Deployment, AnErrorNamesTheFileAndTheKey) {
    Json incomplete = CompleteFile();
    incomplete.Remove("dataUrl");
    const std::pair<Json, const char*> cases[] = {
        {"text", "not a JSON object"},
        {incomplete, "\"dataUrl\" is missing"},
        {CompleteFile().Set("authUrl", "file:///etc"), "\"authUrl\" must be"},
        {CompleteFile().Set("traceIv", "short"), "\"traceIv\" must be"},
        {CompleteFile().Set("sandbox", Json::Object({{"appKey", 1}})), "\"sandbox.appKey\""},
    };
    const support::TempFolder folder;
    for (const auto& [json, expected] : cases) {
        const auto path = folder.Write("live.json", json.Dump());
        EXPECT_THAT([&] { DeploymentFile::Load(path); },
                    ThrowsMessage<DeploymentError>(AllOf(HasSubstr(path), HasSubstr(expected))));
    }
    EXPECT_THROW(DeploymentFile::Load(folder.Path() / "absent.json"), DeploymentError);
}

}  // namespace
}  // namespace base

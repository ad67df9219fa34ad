/*
 * Checks the reading of a deployment file, which holds service addresses and keys for production
 * and an optional sandbox. Each test starts from one complete, valid file and changes a little of
 * it, so an error can be traced to that change. Parsing works on text, while loading adds the path
 * to the errors and limits the size.
 */
#include "base/deployment.h"

#include <gmock/gmock.h>

#include "base/json.h"
#include "support/temp_folder.h"

namespace base {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Gives a file in which each value passes its check. Tests rely on that: a second invalid value
// could be reported in place of the one they spoil.
Json CompleteFile() {
    Json json;
    // The element type is std::string and not a pointer, so that the suffix can be added with a
    // plus.
    for (const std::string service :
         {"auth", "recharge", "qrCode", "activity", "monitor", "data", "passport", "passportCharge",
          "policySite", "gameSite", "portal", "supportToolbox", "supportDonate"}) {
        json.Set(service + "Url", "https://" + service + ".example");
    }
    // Replaces the address set in the loop, to show that a port and a path are permitted.
    json.Set("monitorUrl", "https://monitor.example:8443/data/report");
    // Mixes lower and upper case, both of which are valid hexadecimal digits.
    const char* hexKey = "0123456789abcdef0123456789ABCDEF";
    json.Set("appKey", hexKey);
    json.Set("passportAppKey", "PassportAppKeyXy");
    json.Set("iosPassportAppKey", "iosappkeyz");
    json.Set("traceKey", hexKey);
    json.Set("traceIv", "16 characters...");
    json.Set("analyticsSalt", hexKey);
    return json;
}

TEST(Deployment, TheSandboxOverridesOnlyWhatItNames) {
    const std::string other = "fedcba9876543210fedcba9876543210";
    const Json json = CompleteFile().Set("sandbox", Json::Object({{"appKey", other}}));
    const DeploymentFile file = DeploymentFile::Parse(json.Dump());

    EXPECT_EQ(file.production.passportChargeUrl, "https://passportCharge.example");
    EXPECT_EQ(file.production.appKey, "0123456789abcdef0123456789ABCDEF");
    // Comparing with a changed copy of production shows that each field the sandbox leaves out is
    // taken from there.
    Deployment expected = file.production;
    expected.appKey = other;
    EXPECT_EQ(file.sandbox, expected);
    // Writing the file back keeps the sandbox as the single override it was, not filled up with
    // inherited values.
    EXPECT_EQ(file.ToJson(), json.Dump());
}

TEST(Deployment, AnErrorNamesTheFileAndTheKey) {
    Json incomplete = CompleteFile();
    incomplete.Remove("dataUrl");
    // Each entry spoils one thing and names the words that the message must contain. Line breaks
    // and a zero byte in an address are refused; the zero needs an explicit length, or the string
    // would end before it. A sandbox value is reported with its section, as "sandbox.appKey".
    const std::pair<Json, const char*> cases[] = {
        {"text", "not a JSON object"},
        {incomplete, "\"dataUrl\" is missing"},
        {CompleteFile().Set("authUrl", "file:///etc"), "\"authUrl\" must be"},
        {CompleteFile().Set("qrCodeUrl", "http://"), "\"qrCodeUrl\" must be"},
        {CompleteFile().Set("dataUrl", "https://:443"), "\"dataUrl\" must be"},
        {CompleteFile().Set("portalUrl", "https://portal.example/"), "\"portalUrl\" must be"},
        {CompleteFile().Set("authUrl", "https://a.example\r\nX: y"), "\"authUrl\" must be"},
        {CompleteFile().Set("passportUrl", "https://a.example\n"), "\"passportUrl\" must be"},
        {CompleteFile().Set("monitorUrl", std::string("https://a.ex\0ample/r", 21)),
         "\"monitorUrl\" must be"},
        {CompleteFile().Set("appKey", "x"), "\"appKey\" must be 32 hexadecimal digits"},
        {CompleteFile().Set("analyticsSalt", std::string(32, 'g')), "\"analyticsSalt\" must be"},
        {CompleteFile().Set("passportAppKey", "p"), "\"passportAppKey\" must be 16 letters"},
        {CompleteFile().Set("iosPassportAppKey", "0123456789"), "\"iosPassportAppKey\""},
        {CompleteFile().Set("traceIv", "short"), "\"traceIv\" must be"},
        {CompleteFile().Set("sandbox", Json::Object({{"appKey", 1}})), "\"sandbox.appKey\""},
    };
    const support::TempFolder folder;
    for (const auto& [json, expected] : cases) {
        const auto path = folder.Write("live.json", json.Dump());
        // The path must be in the message besides the key, since parsing alone does not know it.
        EXPECT_THAT([&] { DeploymentFile::Load(path); },
                    ThrowsMessage<DeploymentError>(AllOf(HasSubstr(path), HasSubstr(expected))));
    }

    // A whole deployment, padded far beyond what any needs.
    const auto huge = folder.Write("huge.json", CompleteFile().Dump() + std::string(1 << 20, ' '));
    // The padding is 1 MB of spaces, which JSON allows at the end, so the size is the one thing
    // wrong with this file.
    EXPECT_THAT([&] { DeploymentFile::Load(huge); },
                ThrowsMessage<DeploymentError>(HasSubstr("larger than 64 KB")));
    EXPECT_NO_THROW(DeploymentFile::Load(folder.Write("fine.json", CompleteFile().Dump())));
    EXPECT_THROW(DeploymentFile::Load(folder.Path() / "absent.json"), DeploymentError);
}

}  // namespace
}  // namespace base

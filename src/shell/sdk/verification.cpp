/*
 * Reads the service's JSON answer into a Verification, and derives the probe's address from that
 * of the authentication server.
 */
#include "shell/sdk/verification.h"

#include "base/json.h"

namespace shell {
namespace {

using base::Json;

// The answer may be bare, wrapped as an object, or wrapped as a string that holds JSON itself:
// {"code":0}, {"result":{"code":0}} and {"result":"{\"code\":0}"} all give the same object. Text
// that cannot be parsed becomes null, which Parse turns into an absent answer.
Json Unwrap(std::string_view text) {
    const Json outer = Json::Parse(text).value_or(nullptr);
    const Json& result = outer["result"];
    if (result.IsString()) {
        return Json::Parse(result.AsString()).value_or(nullptr);
    }
    return result.IsNull() ? outer : result;
}

// A missing key leaves the member's default in place, such as -1 for the certification.
void ReadIfPresent(const Json& data, std::string_view key, int& number) {
    if (data.Has(key)) {
        number = data[key].ToInt32();
    }
}

}  // namespace

std::optional<Verification> Verification::Parse(std::string_view text, std::string currentUser) {
    const Json answer = Unwrap(text);
    if (!answer.IsObject()) {
        return std::nullopt;
    }
    const Json& data = answer["data"];
    Verification verification{
        .code = answer.At("code").ToInt32(),
        .hasData = data.IsObject(),
        .userId = data["uid"].IsNull() ? std::move(currentUser) : data["uid"].ToText()};
    ReadIfPresent(data, "userState", verification.userState);
    ReadIfPresent(data, "leftSeconds", verification.leftSeconds);
    ReadIfPresent(data, "certification", verification.certification);
    return verification;
}

std::string ProbeUrl(std::string_view authUrl) {
    const size_t scheme = authUrl.find("://");
    // The search starts behind the scheme, whose own colon and slashes would otherwise pass for a
    // port and a path. "host/login" becomes "host:18888/isAlive", and "host:80/login" becomes
    // "host:80/isAlive".
    const size_t hostStart = scheme == std::string_view::npos ? 0 : scheme + 3;
    const std::string_view server = authUrl.substr(0, authUrl.find('/', hostStart));
    // The colons of an IPv6 address stand inside brackets.
    const bool hasPort =
        server.find(':', hostStart) != std::string_view::npos && !server.ends_with(']');
    return std::string(server) + (hasPort ? "" : ":18888") + "/isAlive";
}

}  // namespace shell

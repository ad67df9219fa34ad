/*
 * Loads, checks and writes the JSON file that holds the service addresses and keys of a
 * deployment. One table, Keys, ties each JSON name to a Deployment member and to the form its
 * value must have; Parse and ToJson both walk it, so they agree on names and fields.
 * FromEnvironment leads to Load, which reads the file and hands its text to Parse. Any problem
 * ends in a DeploymentError, and Load puts the file's path in front of the message.
 */
#include "base/deployment.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "base/files.h"
#include "base/json.h"

namespace base {
namespace {

/// What a value must look like.
struct Form {
    // Completes the sentence "... must be ..." in ReadValue's error, so it is worded as a noun
    // phrase.
    const char* description;
    // A plain function pointer, which lambdas without captures convert to, so that the forms and
    // the table can be constexpr.
    bool (*accepts)(const std::string& value);
};

/// No file of addresses and keys comes near this; a larger one is a mistake.
constexpr std::size_t MaxFileBytes = 64 << 10;

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

/// A host, with an optional port, after the scheme; no blank or control character anywhere, since
/// it would end up inside a request line.
bool IsWebAddress(const std::string& text) {
    const std::string_view value = text;
    // Taking the character as unsigned keeps bytes from 0x80 up, as in UTF-8, from turning
    // negative and being refused as control characters.
    const auto isPlain = [](unsigned char c) { return c > 0x20 && c != 0x7f; };
    if (!std::ranges::all_of(value, isPlain)) {
        return false;
    }
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (value.starts_with(scheme)) {
            const std::string_view rest = value.substr(scheme.size());
            // The authority ends at the first slash, question mark or hash; without one,
            // find_first_of gives npos and substr takes all the rest.
            const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
            const size_t colon = authority.rfind(':');
            // The colons inside a bracketed IPv6 host are not port separators. "[::1]" ends in a
            // bracket and so has no port, while in "[::1]:8080" the last colon splits off 8080.
            const bool hasPort = colon != std::string_view::npos && !authority.ends_with(']');
            const std::string_view host = hasPort ? authority.substr(0, colon) : authority;
            // Without a port, "1" merely satisfies the digit checks below. A colon with nothing
            // after it leaves the port empty and is refused.
            const std::string_view port = hasPort ? authority.substr(colon + 1) : "1";
            // An at sign would mean a user name or password in front of the host, which is not
            // accepted.
            return !host.empty() && host.find('@') == std::string_view::npos && !port.empty() &&
                   port.size() <= 5 &&
                   std::ranges::all_of(port, [](char c) { return c >= '0' && c <= '9'; });
        }
    }
    return false;
}

constexpr Form Address{"an http or https address with a host", IsWebAddress};
// A path is allowed as long as it does not end in a slash.
constexpr Form Server{
    "an http or https address with a host, and without a slash at its end",
    [](const std::string& value) { return IsWebAddress(value) && !value.ends_with('/'); }};
constexpr Form HexKey{"32 hexadecimal digits", [](const std::string& value) {
                          return value.size() == 32 && std::ranges::all_of(value, IsHexDigit);
                      }};
constexpr Form PassportKey{"16 letters", [](const std::string& value) {
                               return value.size() == 16 &&
                                      std::ranges::all_of(value, IsAsciiLetter);
                           }};
constexpr Form IosPassportKey{"10 letters", [](const std::string& value) {
                                  return value.size() == 10 &&
                                         std::ranges::all_of(value, IsAsciiLetter);
                              }};
constexpr Form CipherBlock{"a text of 16 characters",
                           [](const std::string& value) { return value.size() == 16; }};

// One row of the table: the JSON name, the member it fills in either Deployment, and the check for
// its value.
struct Key {
    const char* name;
    std::string Deployment::*field;
    Form form;
};

// A new member of Deployment needs a row here. Without one, Parse leaves it empty without
// complaint and ToJson omits it.
constexpr Key Keys[] = {
    {"authUrl", &Deployment::authUrl, Server},
    {"rechargeUrl", &Deployment::rechargeUrl, Server},
    {"qrCodeUrl", &Deployment::qrCodeUrl, Server},
    {"activityUrl", &Deployment::activityUrl, Server},
    {"monitorUrl", &Deployment::monitorUrl, Address},
    {"dataUrl", &Deployment::dataUrl, Server},
    {"passportUrl", &Deployment::passportUrl, Server},
    {"passportChargeUrl", &Deployment::passportChargeUrl, Server},
    {"policySiteUrl", &Deployment::policySiteUrl, Server},
    {"gameSiteUrl", &Deployment::gameSiteUrl, Server},
    {"portalUrl", &Deployment::portalUrl, Server},
    {"supportToolboxUrl", &Deployment::supportToolboxUrl, Server},
    {"supportDonateUrl", &Deployment::supportDonateUrl, Server},
    {"appKey", &Deployment::appKey, HexKey},
    {"passportAppKey", &Deployment::passportAppKey, PassportKey},
    {"iosPassportAppKey", &Deployment::iosPassportAppKey, IosPassportKey},
    {"traceKey", &Deployment::traceKey, HexKey},
    {"traceIv", &Deployment::traceIv, CipherBlock},
    {"analyticsSalt", &Deployment::analyticsSalt, HexKey},
};

// The prefix only serves the messages: it turns "authUrl" into "sandbox.authUrl" when an override
// is at fault. The messages name the key and the expected form but not the value, which may be a
// secret.
std::string ReadValue(const Json& object, const Key& key, std::string_view prefix) {
    const Json* value = object.Find(key.name);
    if (value == nullptr) {
        throw DeploymentError(fmt::format("the key \"{}{}\" is missing", prefix, key.name));
    }
    if (!value->IsString() || !key.form.accepts(value->AsString())) {
        throw DeploymentError(
            fmt::format("\"{}{}\" must be {}", prefix, key.name, key.form.description));
    }
    return value->AsString();
}

std::string TooLarge() {
    return fmt::format("it is larger than {} KB, which no deployment file needs",
                       MaxFileBytes >> 10);
}

}  // namespace

std::optional<DeploymentFile> DeploymentFile::FromEnvironment() {
    const char* path = std::getenv("EMBERLINE_DEPLOYMENT");
    // A variable that is set but empty counts as not set.
    if (path == nullptr || *path == '\0') {
        return std::nullopt;
    }
    return Load(path);
}

DeploymentFile DeploymentFile::Load(const std::filesystem::path& path) {
    try {
        std::error_code unknown;
        // Refuses an oversized file before reading any of it. When the size cannot be told, as for
        // a missing file, the error is ignored and ReadFile decides; its own limit also covers a
        // file that grows in between.
        if (const auto size = std::filesystem::file_size(path, unknown);
            !unknown && size > MaxFileBytes) {
            throw DeploymentError(TooLarge());
        }
        const std::optional<std::string> text = ReadFile(path, FileCalls::System(), MaxFileBytes);
        if (!text) {
            throw DeploymentError("there is no such file");
        }
        return Parse(*text);
    } catch (const std::runtime_error& error) {
        throw DeploymentError(fmt::format("Deployment file {}: {}", path.string(), error.what()));
    }
}

DeploymentFile DeploymentFile::Parse(std::string_view text) {
    // Repeats the limit for callers that pass text directly instead of going through Load.
    if (text.size() > MaxFileBytes) {
        throw DeploymentError(TooLarge());
    }
    // Text that is not JSON becomes a default value, so it gets the same message as JSON of
    // another type.
    const Json json = Json::Parse(text).value_or(Json());
    if (!json.IsObject()) {
        throw DeploymentError("it is not a JSON object");
    }
    const Json& overrides = json["sandbox"];
    if (!overrides.IsNull() && !overrides.IsObject()) {
        throw DeploymentError("\"sandbox\" must be an object");
    }

    DeploymentFile file;
    // Production must be complete, while sandbox falls back key by key: with only "authUrl"
    // overridden, the other 18 values are copies. An override that is present but malformed is an
    // error and does not fall back. Names that are not in the table are ignored.
    for (const Key& key : Keys) {
        file.production.*key.field = ReadValue(json, key, "");
        file.sandbox.*key.field = overrides.Has(key.name) ? ReadValue(overrides, key, "sandbox.")
                                                          : file.production.*key.field;
    }
    return file;
}

// Writes an override only where sandbox differs from production, so parsing the result gives an
// equal pair as long as the values have their required forms. Nothing is checked here.
std::string DeploymentFile::ToJson() const {
    Json json;
    Json overrides;
    for (const Key& key : Keys) {
        json.Set(key.name, production.*key.field);
        if (sandbox.*key.field != production.*key.field) {
            overrides.Set(key.name, sandbox.*key.field);
        }
    }
    // Still null when no override was set, in which case the "sandbox" key is left out.
    if (!overrides.IsNull()) {
        json.Set("sandbox", overrides);
    }
    return json.Dump();
}

}  // namespace base

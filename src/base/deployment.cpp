#include "base/deployment.h"

#include <fmt/format.h>

#include <cstdlib>

#include "base/files.h"
#include "base/json.h"

namespace base {
namespace {

/// What a value must look like.
struct Form {
    const char* description;
    bool (*accepts)(const std::string& value);
};

constexpr Form Address{"an http or https address", [](const std::string& value) {
                           return value.starts_with("http://") || value.starts_with("https://");
                       }};
constexpr Form Secret{"a text that is not empty",
                      [](const std::string& value) { return !value.empty(); }};
constexpr Form CipherKey{"a text of at least 16 characters",
                         [](const std::string& value) { return value.size() >= 16; }};
constexpr Form CipherBlock{"a text of 16 characters",
                           [](const std::string& value) { return value.size() == 16; }};

struct Key {
    const char* name;
    std::string Deployment::*field;
    Form form;
};

constexpr Key Keys[] = {
    {"authUrl", &Deployment::authUrl, Address},
    {"rechargeUrl", &Deployment::rechargeUrl, Address},
    {"qrCodeUrl", &Deployment::qrCodeUrl, Address},
    {"activityUrl", &Deployment::activityUrl, Address},
    {"monitorUrl", &Deployment::monitorUrl, Address},
    {"dataUrl", &Deployment::dataUrl, Address},
    {"passportUrl", &Deployment::passportUrl, Address},
    {"passportChargeUrl", &Deployment::passportChargeUrl, Address},
    {"policySiteUrl", &Deployment::policySiteUrl, Address},
    {"gameSiteUrl", &Deployment::gameSiteUrl, Address},
    {"portalUrl", &Deployment::portalUrl, Address},
    {"supportToolboxUrl", &Deployment::supportToolboxUrl, Address},
    {"supportDonateUrl", &Deployment::supportDonateUrl, Address},
    {"appKey", &Deployment::appKey, Secret},
    {"passportAppKey", &Deployment::passportAppKey, Secret},
    {"iosPassportAppKey", &Deployment::iosPassportAppKey, Secret},
    {"traceKey", &Deployment::traceKey, CipherKey},
    {"traceIv", &Deployment::traceIv, CipherBlock},
    {"analyticsSalt", &Deployment::analyticsSalt, Secret},
};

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

}  // namespace

std::optional<DeploymentFile> DeploymentFile::FromEnvironment() {
    const char* path = std::getenv("EMBERLINE_DEPLOYMENT");
    if (path == nullptr || *path == '\0') {
        return std::nullopt;
    }
    return Load(path);
}

DeploymentFile DeploymentFile::Load(const std::filesystem::path& path) {
    try {
        const std::optional<std::string> text = ReadFile(path);
        if (!text) {
            throw DeploymentError("there is no such file");
        }
        return Parse(*text);
    } catch (const std::runtime_error& error) {
        throw DeploymentError(fmt::format("Deployment file {}: {}", path.string(), error.what()));
    }
}

DeploymentFile DeploymentFile::Parse(std::string_view text) {
    const Json json = Json::Parse(text).value_or(Json());
    if (!json.IsObject()) {
        throw DeploymentError("it is not a JSON object");
    }
    const Json& overrides = json["sandbox"];
    if (!overrides.IsNull() && !overrides.IsObject()) {
        throw DeploymentError("\"sandbox\" must be an object");
    }

    DeploymentFile file;
    for (const Key& key : Keys) {
        file.production.*key.field = ReadValue(json, key, "");
        file.sandbox.*key.field = overrides.Has(key.name) ? ReadValue(overrides, key, "sandbox.")
                                                          : file.production.*key.field;
    }
    return file;
}

std::string DeploymentFile::ToJson() const {
    Json json;
    Json overrides;
    for (const Key& key : Keys) {
        json.Set(key.name, production.*key.field);
        if (sandbox.*key.field != production.*key.field) {
            overrides.Set(key.name, sandbox.*key.field);
        }
    }
    if (!overrides.IsNull()) {
        json.Set("sandbox", overrides);
    }
    return json.Dump();
}

}  // namespace base

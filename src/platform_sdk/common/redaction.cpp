#include "platform_sdk/common/redaction.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "base/json.h"
#include "base/text.h"

namespace platform_sdk {
namespace {

using base::Json;

bool NamesSecret(std::string_view key) {
    constexpr std::array words{"token", "authinfo", "password", "idnumber", "cardid"};
    const std::string lower = base::ToLower(key);
    return std::ranges::any_of(words, [&](auto word) { return base::Contains(lower, word); });
}

Json WithoutSecrets(const Json& value) {
    if (value.IsObject()) {
        Json object = Json::Object();
        for (const auto& [key, member] : value.AsObject()) {
            object.Set(key, NamesSecret(key) ? Json("***") : WithoutSecrets(member));
        }
        return object;
    }
    if (value.IsArray()) {
        Json array = Json::Array();
        for (const Json& item : value.AsArray()) {
            array.Append(WithoutSecrets(item));
        }
        return array;
    }
    // The services also nest objects as text.
    if (value.IsString() && value.AsString().starts_with('{')) {
        return Redacted(value.AsString());
    }
    return value;
}

}  // namespace

std::string Redacted(std::string_view answer) {
    const std::optional<Json> json = Json::Parse(answer);
    if (!json || !json->IsObject()) {
        return fmt::format("({} bytes)", answer.size());
    }
    return WithoutSecrets(*json).Dump();
}

}  // namespace platform_sdk

#include "base/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/text.h"

namespace base {
namespace {

template <typename T>
T Narrow(std::int64_t number) {
    if (!std::in_range<T>(number)) {
        throw JsonError(fmt::format("{} does not fit in {} bits", number, sizeof(T) * 8));
    }
    return static_cast<T>(number);
}

}  // namespace

Json::Json(float number) : value(ParseDouble(fmt::to_string(number)).value_or(number)) {}

Json Json::Object(std::initializer_list<Member> members) {
    Json object;
    object.value = Members();
    for (const auto& [key, member] : members) {
        object.Set(key, member);
    }
    return object;
}

Json Json::Array(Items items) {
    Json array;
    array.value = std::move(items);
    return array;
}

Json Json::ParseObject(std::string_view text) {
    std::optional<Json> json = Parse(text);
    if (!json || !json->IsObject()) {
        throw JsonError("The text is not a JSON object");
    }
    return std::move(*json);
}

// Errors never quote the value, which may be a credential.
template <typename T>
const T& Json::As(const char* kind) const {
    if (const T* held = std::get_if<T>(&value)) {
        return *held;
    }
    throw JsonError(fmt::format("The JSON value is not {}", kind));
}

bool Json::AsBool() const {
    return As<bool>("a boolean");
}

std::int64_t Json::AsInteger() const {
    return As<std::int64_t>("an integer");
}

double Json::AsNumber() const {
    return IsInteger() ? static_cast<double>(AsInteger()) : As<double>("a number");
}

const std::string& Json::AsString() const {
    return As<std::string>("a string");
}

const Json::Items& Json::AsArray() const {
    return As<Items>("an array");
}

const Json::Members& Json::AsObject() const {
    return As<Members>("an object");
}

std::optional<std::string> Json::IfString() const {
    return IsString() ? std::optional(AsString()) : std::nullopt;
}

std::int64_t Json::ToInt64() const {
    if (IsNull()) {
        return 0;
    }
    if (IsInteger()) {
        return AsInteger();
    }
    if (IsString()) {
        if (const auto number = ParseInt<std::int64_t>(Trim(AsString()))) {
            return *number;
        }
        throw JsonError("The JSON string does not hold an integer");
    }
    const double rounded = std::nearbyint(AsNumber());
    if (!(rounded >= -0x1p63 && rounded < 0x1p63)) {
        throw JsonError(fmt::format("{} does not fit in 64 bits", rounded));
    }
    return static_cast<std::int64_t>(rounded);
}

std::int32_t Json::ToInt32() const {
    return Narrow<std::int32_t>(ToInt64());
}

std::int16_t Json::ToInt16() const {
    return Narrow<std::int16_t>(ToInt64());
}

bool Json::ToBool() const {
    if (IsNull()) {
        return false;
    }
    if (IsNumber()) {
        return AsNumber() != 0;
    }
    if (IsString()) {
        if (const auto flag = ParseBool(Trim(AsString()))) {
            return *flag;
        }
    }
    return AsBool();
}

std::string Json::ToText() const {
    if (IsNull()) {
        throw JsonError("The JSON value is null, where a text is needed");
    }
    if (IsBool()) {
        return BoolText(AsBool());
    }
    return IsString() ? AsString() : Dump();
}

const Json* Json::Find(std::string_view key) const {
    if (!IsObject()) {
        return nullptr;
    }
    const Members& members = AsObject();
    const auto found = std::ranges::find(members, key, &Member::first);
    return found == members.end() ? nullptr : &found->second;
}

const Json& Json::At(std::string_view key) const {
    if (const Json* member = Find(key)) {
        return *member;
    }
    throw JsonError(fmt::format("The JSON key \"{}\" is missing", key));
}

const Json& Json::operator[](std::string_view key) const {
    static const Json null;
    const Json* member = Find(key);
    return member != nullptr ? *member : null;
}

Json& Json::Set(std::string_view key, Json member) {
    if (IsNull()) {
        value = Members();
    }
    auto& members = const_cast<Members&>(AsObject());
    const auto found = std::ranges::find(members, key, &Member::first);
    if (found == members.end()) {
        // Spares an object of ordinary size three of its reallocations.
        members.reserve(8);
        members.emplace_back(key, std::move(member));
    } else {
        found->second = std::move(member);
    }
    return *this;
}

void Json::Remove(std::string_view key) {
    if (auto* members = std::get_if<Members>(&value)) {
        std::erase_if(*members, [key](const Member& member) { return member.first == key; });
    }
}

Json& Json::Append(Json item) {
    if (IsNull()) {
        value = Items();
    }
    const_cast<Items&>(AsArray()).push_back(std::move(item));
    return *this;
}

bool Json::operator==(const Json& other) const {
    return value == other.value;
}

}  // namespace base

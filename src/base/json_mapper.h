#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"

// Maps plain records to and from JSON objects. A record names its keys once, in wire order:
//
//     struct Reply {
//         int code = 0;
//         std::vector<Item> items;
//
//         static void JsonFields(auto& self, auto field) {
//             field("code", self.code);
//             field("items", self.items);
//         }
//     };
//
// A field is a boolean, number, enum, text, Json or record, or an optional or vector of those.

namespace base {
namespace detail {

template <typename T>
inline constexpr bool IsOptional = false;
template <typename T>
inline constexpr bool IsOptional<std::optional<T>> = true;

template <typename T>
inline constexpr bool IsVector = false;
template <typename T>
inline constexpr bool IsVector<std::vector<T>> = true;

}  // namespace detail

template <typename T>
Json ToJson(const T& source) {
    if constexpr (detail::IsOptional<T>) {
        return source ? ToJson(*source) : Json();
    } else if constexpr (detail::IsVector<T>) {
        Json array = Json::Array();
        for (const auto& item : source) {
            array.Append(ToJson(item));
        }
        return array;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int64_t>(source);
    } else if constexpr (std::convertible_to<T, Json>) {
        return source;
    } else {
        Json object = Json::Object();
        T::JsonFields(source, [&](std::string_view key, const auto& field) {
            object.Set(key, ToJson(field));
        });
        return object;
    }
}

/// Fills `target` by key. Unknown keys are ignored. A field keeps its value when its key is
/// missing or null, except that null empties an optional. Values are converted as by Json's `To`
/// operations, and JsonError is thrown where that fails.
template <typename T>
void FromJson(const Json& json, T& target) {
    if constexpr (std::same_as<T, Json>) {
        target = json;
    } else if constexpr (detail::IsOptional<T>) {
        if (json.IsNull()) {
            target.reset();
        } else {
            FromJson(json, target.emplace());
        }
    } else if (json.IsNull()) {
        return;
    } else if constexpr (detail::IsVector<T>) {
        target.clear();
        for (const Json& item : json.AsArray()) {
            FromJson(item, target.emplace_back());
        }
    } else if constexpr (std::same_as<T, bool>) {
        target = json.ToBool();
    } else if constexpr (std::same_as<T, std::int64_t>) {
        target = json.ToInt64();
    } else if constexpr (std::same_as<T, int> || std::is_enum_v<T>) {
        target = static_cast<T>(json.ToInt32());
    } else if constexpr (std::floating_point<T>) {
        target = static_cast<T>(json.AsNumber());
    } else if constexpr (std::same_as<T, std::string>) {
        target = json.ToText();
    } else {
        if (!json.IsObject()) {
            throw JsonError("The JSON value is not an object");
        }
        T::JsonFields(target, [&](std::string_view key, auto& field) {
            if (const Json* member = json.Find(key)) {
                FromJson(*member, field);
            }
        });
    }
}

/// A new record, filled from the text of a JSON object. Throws JsonError.
template <typename T>
T ParseRecord(std::string_view text) {
    T record{};
    FromJson(Json::ParseObject(text), record);
    return record;
}

}  // namespace base

#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace base {

/// A JSON value is not what its reader needs.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value. Objects keep their keys in the order of insertion; integers have 64 bits.
///
///     Json body = Json::Object({{"code", 0}, {"msg", "ok"}});
///     body.Set("data", Json::Array({1, 2}));
///     int code = Json::ParseObject(body.Dump()).At("code").ToInt32();
class Json {
public:
    using Items = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Members = std::vector<Member>;

    static constexpr std::size_t MaxTextSize = 8 << 20;
    static constexpr std::size_t MaxDepth = 64;

    Json() = default;
    Json(std::nullptr_t) {}
    template <std::same_as<bool> T>  // A template, or every pointer would convert.
    Json(T flag) : value(flag) {}
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) Json(T number)
        : value(static_cast<std::int64_t>(number)) {}
    Json(double number) : value(number) {}
    /// Keeps the float's own shortest decimal form: 0.1f is written as 0.1.
    Json(float number);
    Json(std::string text) : value(std::move(text)) {}
    Json(std::string_view text) : value(std::string(text)) {}
    Json(const char* text) : value(std::string(text)) {}
    /// An absent value is null.
    template <typename T>
    Json(const std::optional<T>& maybe) : Json(maybe ? Json(*maybe) : Json()) {}

    static Json Object(std::initializer_list<Member> members = {});
    static Json Array(Items items = {});

    /// Nothing when the text is malformed, over `MaxTextSize` or nested deeper than `MaxDepth`.
    /// Of two equal keys, the later value counts.
    static std::optional<Json> Parse(std::string_view text);
    /// Throws JsonError unless the text is a JSON object.
    static Json ParseObject(std::string_view text);
    /// Compact and pure ASCII: other characters become \u escapes in lower case.
    std::string Dump() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool IsBool() const { return std::holds_alternative<bool>(value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
    bool IsString() const { return std::holds_alternative<std::string>(value); }
    bool IsArray() const { return std::holds_alternative<Items>(value); }
    bool IsObject() const { return std::holds_alternative<Members>(value); }

    // The value as it is. Each throws JsonError when it is of another kind.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsString() const;
    const Items& AsArray() const;
    const Members& AsObject() const;
    /// The text of a string, and nothing for any other kind.
    std::optional<std::string> IfString() const;

    // The value converted, since the services send "12" and 12 alike. Each throws JsonError when
    // there is no such conversion or the number does not fit.

    /// A number (halves round to even), a text holding a decimal integer, or null as 0.
    std::int64_t ToInt64() const;
    std::int32_t ToInt32() const;
    std::int16_t ToInt16() const;
    /// A boolean, "true" or "false" in any case, a number (true unless 0), or null as false.
    bool ToBool() const;
    /// A string unchanged, "True" or "False", anything else as its JSON text. Null has none.
    std::string ToText() const;

    /// Whether this is an object with that key, even if its value is null.
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const Json* Find(std::string_view key) const;
    /// Throws JsonError when the key is missing.
    const Json& At(std::string_view key) const;
    /// Null when the key is missing or this is no object, so that lookups can be chained.
    const Json& operator[](std::string_view key) const;

    /// Adds a member, or replaces its value in place. Null becomes an object first.
    Json& Set(std::string_view key, Json member);
    void Remove(std::string_view key);
    /// Adds an item. Null becomes an array first.
    Json& Append(Json item);

    bool operator==(const Json& other) const;

private:
    friend class JsonBuilder;

    template <typename T>
    const T& As(const char* kind) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Items, Members> value;
};

}  // namespace base

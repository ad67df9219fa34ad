/*
 * Gives checked access to a parsed value. Each accessor tests the kind first and reports a
 * mismatch through Fail, which adds the place and the key to the message. A null value counts as
 * an empty list or map, but not as a text or number.
 */
#include "engine/scene/data.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace engine {
namespace {

template <typename T>
bool ParseWhole(std::string_view text, T& value) {
    // std::from_chars takes no leading plus sign, so it is dropped first.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The whole text must be used up: "12px" stops at "p" and is refused.
    return result.ec == std::errc() && result.ptr == end;
}

}  // namespace

Data Data::Scalar(std::string text) {
    Data data;
    data.kind = Kind::Scalar;
    data.text = std::move(text);
    return data;
}

const std::string& Data::Text() const {
    if (IsNull()) {
        Fail("a value is missing (a text that begins with # needs quotes)");
    }
    if (!IsScalar()) {
        Fail("expected a single value");
    }
    return text;
}

double Data::Number() const {
    double value = 0;
    // The parser also accepts "inf" and "nan", which the finite test turns away.
    if (!ParseWhole(Text(), value) || !std::isfinite(value)) {
        Fail(fmt::format("expected a number, not \"{}\"", text));
    }
    return value;
}

int64_t Data::Integer() const {
    int64_t value = 0;
    if (!ParseWhole(Text(), value)) {
        Fail(fmt::format("expected a whole number, not \"{}\"", text));
    }
    return value;
}

bool Data::Bool() const {
    // Text() also checks the kind, which is why the plain field may be used after it.
    if (Text() != "true" && text != "false") {
        Fail(fmt::format("expected true or false, not \"{}\"", text));
    }
    return text == "true";
}

std::span<const Data> Data::Items() const {
    if (!IsList() && !IsNull()) {
        Fail("expected a list");
    }
    return children;
}

std::span<const Data> Data::OneOrMany() const {
    // The span for a lone value points at this object itself, so it must not outlive it.
    return IsList() || IsNull() ? Items() : std::span(this, 1);
}

std::span<const Data> Data::Entries() const {
    if (!IsMap() && !IsNull()) {
        Fail("expected names with values");
    }
    return children;
}

const Data* Data::Find(std::string_view name) const {
    // On a null value there are no entries and the result is nullptr; a scalar or a list throws.
    for (const Data& entry : Entries()) {
        if (entry.key == name) {
            return &entry;
        }
    }
    return nullptr;
}

const Data& Data::At(std::string_view name) const {
    const Data* found = Find(name);
    if (found == nullptr) {
        Fail(fmt::format("\"{}\" is missing", name));
    }
    return *found;
}

Data Data::ParseHere(std::string_view yaml) const {
    return Parse(yaml, file ? *file : std::string(), line);
}

std::string Data::Location() const {
    // A value made by Scalar() has no file and is called "value".
    return file && !file->empty() ? fmt::format("{}:{}", *file, line) : "value";
}

void Data::Fail(std::string_view problem) const {
    // An entry gives, for example, "a.yaml:12: speed: expected a number".
    throw DataError(key.empty() ? fmt::format("{}: {}", Location(), problem)
                                : fmt::format("{}: {}: {}", Location(), key, problem));
}

}  // namespace engine

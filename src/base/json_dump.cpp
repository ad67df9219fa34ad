// Json::Dump. It lives apart from json.cpp and from Json::Parse because the JSON library is slow
// to compile: a change to one of the three then rebuilds quickly.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "base/json.h"

namespace base {
namespace {

bool NeedsNoEscape(char c) {
    return c >= ' ' && c <= '~' && c != '"' && c != '\\';
}

void WriteQuoted(const std::string& text, std::string& out) {
    // Most texts are like this, and setting up the library's writer costs many times the copy.
    if (std::ranges::all_of(text, NeedsNoEscape)) {
        out += '"';
        out += text;
        out += '"';
        return;
    }
    constexpr bool EnsureAscii = true;
    out +=
        nlohmann::json(text).dump(-1, ' ', EnsureAscii, nlohmann::json::error_handler_t::replace);
}

void Write(const Json& json, std::string& out) {
    const char* separator = "";
    if (json.IsObject()) {
        out += '{';
        for (const auto& [key, member] : json.AsObject()) {
            out += std::exchange(separator, ",");
            WriteQuoted(key, out);
            out += ':';
            Write(member, out);
        }
        out += '}';
    } else if (json.IsArray()) {
        out += '[';
        for (const Json& item : json.AsArray()) {
            out += std::exchange(separator, ",");
            Write(item, out);
        }
        out += ']';
    } else if (json.IsString()) {
        WriteQuoted(json.AsString(), out);
    } else if (json.IsBool()) {
        out += json.AsBool() ? "true" : "false";
    } else if (json.IsInteger()) {
        out += fmt::to_string(json.AsInteger());
    } else if (json.IsNumber() && std::isfinite(json.AsNumber())) {
        out += fmt::to_string(json.AsNumber());
    } else {
        out += "null";
    }
}

}  // namespace

std::string Json::Dump() const {
    std::string text;
    Write(*this, text);
    return text;
}

}  // namespace base

#include "platform_sdk/desktop/config/properties_file.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "base/text.h"

namespace platform_sdk {
namespace {

constexpr std::string_view Blanks = " \t\f";

bool IsSeparator(char c) {
    return c == '=' || c == ':';
}

size_t KeyLength(std::string_view line) {
    bool isEscaped = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (!isEscaped && (IsSeparator(c) || Blanks.find(c) != Blanks.npos)) {
            return i;
        }
        // In these files the escape is the slash, not the backslash.
        isEscaped = c == '/' && !isEscaped;
    }
    return line.size();
}

std::string_view WithoutLeadingBlanks(std::string_view text) {
    return text.substr(std::min(text.find_first_not_of(Blanks), text.size()));
}

std::pair<std::string, std::string> SplitLine(std::string_view line) {
    if (line.starts_with('#')) {
        return {std::string(line), ""};
    }
    const size_t keyLength = KeyLength(line);
    std::string_view value = WithoutLeadingBlanks(line.substr(keyLength));
    if (!value.empty() && IsSeparator(value.front())) {
        value = WithoutLeadingBlanks(value.substr(1));
    }
    return {keyLength == 0 ? "#" : std::string(line.substr(0, keyLength)), std::string(value)};
}

}  // namespace

void ReadProperties(std::string_view text, std::map<std::string, std::string>& entries) {
    for (const std::string& line : base::SplitLines(base::WithoutByteOrderMark(text))) {
        auto [key, value] = SplitLine(line);
        while (key.starts_with('#') && entries.contains(key)) {
            key += '#';
        }
        if (!entries.emplace(key, value).second) {
            throw std::runtime_error("duplicate key in the SDK's properties file: " + key);
        }
    }
}

}  // namespace platform_sdk

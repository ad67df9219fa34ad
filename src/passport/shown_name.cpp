#include "passport/shown_name.h"

#include <algorithm>

namespace passport {
namespace {

constexpr size_t PhoneLength = 11;
constexpr size_t KeptAtStart = 3;
constexpr size_t KeptAtEnd = 4;

bool IsPhoneNumber(std::string_view text) {
    return text.size() == PhoneLength && text.front() == '1' &&
           std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string ShownName(std::string_view passportId) {
    std::string shown(passportId);
    if (IsPhoneNumber(shown)) {
        std::fill(shown.begin() + KeptAtStart, shown.end() - KeptAtEnd, '*');
    }
    return shown;
}

}  // namespace passport

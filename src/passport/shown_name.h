#pragma once

#include <string>
#include <string_view>

namespace passport {

/// An account's name as the windows show it. A name that is a phone number keeps only its first
/// three and last four digits, as the service masks every phone that it names.
std::string ShownName(std::string_view passportId);

}  // namespace passport

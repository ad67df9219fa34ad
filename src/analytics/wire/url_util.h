#pragma once

#include <string>
#include <string_view>

namespace analytics {

namespace UrlUtil {

/// Appends one parameter, unescaped, unless any of the three is empty. An address without a '/'
/// is taken to be percent-encoded as a whole, and gets its separators in that form.
std::string AddUrlParam(std::string_view url, std::string_view key, std::string_view value);

}  // namespace UrlUtil

}  // namespace analytics

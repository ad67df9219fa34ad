/*
 * Joins a parameter to an address with the separator that its present query calls for.
 */
#include "analytics/wire/url_util.h"

#include <fmt/format.h>

#include "base/text.h"

namespace analytics {

std::string UrlUtil::AddUrlParam(std::string_view url, std::string_view key,
                                 std::string_view value) {
    if (url.empty() || key.empty() || value.empty()) {
        return std::string(url);
    }
    const bool isPlain = base::Contains(url, "/");
    const std::string_view question = isPlain ? "?" : "%3F";
    const std::string_view equals = isPlain ? "=" : "%3D";
    const std::string_view ampersand = isPlain ? "&" : "%26";

    // "/log" gives "/log?k=v", "/log?" gives "/log?k=v", and "/log?a=1" gives "/log?a=1&k=v". In
    // the encoded form, "log" gives "log%3Fk%3Dv".
    std::string_view separator = question;
    if (base::Contains(url, question)) {
        separator = base::Contains(url, equals) ? ampersand : "";
    }
    return fmt::format("{}{}{}{}{}", url, separator, key, equals, value);
}

}  // namespace analytics

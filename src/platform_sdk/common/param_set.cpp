#include "platform_sdk/common/param_set.h"

#include <vector>

#include "base/text.h"
#include "base/url.h"

namespace platform_sdk {

void ParamSet::AddParam(const std::string& key, const std::optional<std::string>& value) {
    if (value && !value->empty()) {
        (*SignParams)[key] = *value;
    }
}

std::string ParamSet::GetString() const {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : *SignParams) {
        pairs.push_back(key + "=" + value);
    }
    return base::Join(pairs, "&");
}

std::string ParamSet::GetQuery() const {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : *SignParams) {
        const bool isFull = fullyEscaped.contains(key);
        pairs.push_back(key + "=" +
                        (isFull ? base::EscapeUrlComponent(value) : EscapeQueryValue(value)));
    }
    return base::Join(pairs, "&");
}

base::Json ParamSet::ToJson() const {
    base::Json object = base::Json::Object();
    for (const auto& [key, value] : *SignParams) {
        object.Set(key, value);
    }
    return object;
}

std::string EscapeQueryValue(std::string_view value) {
    std::string escaped = base::ReplaceAll(value, "%", "%25");
    escaped = base::ReplaceAll(escaped, "&", "%26");
    escaped = base::ReplaceAll(escaped, "#", "%23");
    return base::EscapeUrl(escaped);
}

std::string WithQuery(std::string_view baseUrl, std::string_view query) {
    std::string url(baseUrl);
    if (!query.empty() && query != "?") {
        url += base::Contains(baseUrl, "?") ? '&' : '?';
        url += query;
    }
    return url;
}

}  // namespace platform_sdk

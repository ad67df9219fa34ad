#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "base/json.h"

namespace platform_sdk {

/// The parameters of a signed request, sorted by key. A copy shares them with its original.
class ParamSet {
public:
    /// Ignores an absent or empty value, and replaces an earlier one.
    void AddParam(const std::string& key, const std::optional<std::string>& value);
    /// Has GetQuery also escape the "+", "/" and "=" of this value.
    void EscapeFully(const std::string& key) { fullyEscaped.insert(key); }

    /// "a=1&b=2" with the values as they are: what a signature covers.
    std::string GetString() const;
    /// The same with the values escaped: what goes into a URL.
    std::string GetQuery() const;
    /// An object of strings.
    base::Json ToJson() const;

private:
    using Map = std::map<std::string, std::string>;

    std::shared_ptr<Map> SignParams = std::make_shared<Map>();
    std::set<std::string> fullyEscaped;
};

/// Escapes "&", "#", "%" and what may not stand in a URL. The servers expect "+", "/" and "=" as
/// they are.
std::string EscapeQueryValue(std::string_view value);

/// Joins them by "?", or by "&" when there is one already. A query of "" or "?" adds nothing.
std::string WithQuery(std::string_view baseUrl, std::string_view query);

}  // namespace platform_sdk

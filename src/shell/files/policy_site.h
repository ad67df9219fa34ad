#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/prelude.h"

namespace shell {

/// The value under `key` in the first article of an answer of the policy site. Absent when there
/// is none, and empty when it is no text.
std::optional<std::string> GetPolicyContent(std::string_view response, std::string_view key);

/// One of the legal texts on the policy site.
class PolicyArticle {
public:
    /// The numbers are the articles' ids.
    enum Kind { Eula = 12, PrivacyPolicy = 13 };

    explicit PolicyArticle(Kind kind);

    /// Asks the site for the current version and page. A failure is only logged.
    Routine Fetch();

    /// Empty while the site has named none.
    const std::string& Version() const { return version; }
    /// The default page while the site has named none.
    const std::string& Url() const { return url; }

private:
    Kind kind;
    std::string version;
    std::string url;
};

}  // namespace shell

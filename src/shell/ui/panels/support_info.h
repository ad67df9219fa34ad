#pragma once

#include <string>
#include <string_view>

namespace shell {

/// What the game says of the support organisation, and where it links to. It is a service, so what
/// the game's web site changes holds for the rest of the run.
struct SupportInfo {
    SupportInfo();

    /// Reads the web site's answer, and returns whether that turns the entry on.
    bool ReadRemoteSwitch(std::string_view answer);

    std::string DBSA_TEXT;
    /// The address of its wellness toolbox.
    std::string DBSA_WTB;
    /// The address of its donation page.
    std::string DBSA_DN;
};

}  // namespace shell

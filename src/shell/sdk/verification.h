#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace shell {

/// The platform service's answer to "verifySession".
struct Verification {
    /// Absent for a text that holds no object, bare or wrapped as "result". Throws base::JsonError
    /// when the code is missing or a number is none.
    static std::optional<Verification> Parse(std::string_view text, std::string currentUser);

    int code = 0;
    /// Without data, what follows is assumed.
    bool hasData = false;
    std::string userId;
    int userState = 2;
    int leftSeconds = 0;
    int certification = -1;
};

/// Where the authentication server tells that it is alive: on port 18888, unless its address
/// names a port.
std::string ProbeUrl(std::string_view authUrl);

}  // namespace shell

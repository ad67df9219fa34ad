#pragma once

#include <string>

namespace platform_sdk {

/// Logs in by the token of an earlier scan, behind the spinner. When the token is refused, it
/// forgets the stored login and begins the login anew.
struct AutoLoginPresenter {
    void AutoLogin(const std::string& token) const;
};

}  // namespace platform_sdk

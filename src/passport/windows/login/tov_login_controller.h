#pragma once

#include <string>

#include "platform_sdk/singleton.h"

namespace passport {

/// Logs in with the token that the maker's launcher started the game with. It has no window of its
/// own, and falls back on the login window.
class TOVLoginController final : public platform_sdk::Singleton<TOVLoginController> {
public:
    void TovTokenLogin(const std::string& tovToken) const;
};

}  // namespace passport

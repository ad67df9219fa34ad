#pragma once

#include <string_view>

/// What the passport client keeps in the settings store.
namespace passport::setting_keys {

inline constexpr std::string_view accountsData = "AccountsData";
inline constexpr std::string_view loginToken = "vtLoginToken";
inline constexpr std::string_view autoLogin = "vtAutoLogin";
inline constexpr std::string_view lastPayType = "LSPT";

}  // namespace passport::setting_keys

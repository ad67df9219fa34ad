#pragma once

#include <string_view>

/// What the passport client keeps in the settings store.
namespace passport::setting_keys {

inline constexpr std::string_view accountsData = "AccountsData";
inline constexpr std::string_view loginToken = "vtLoginToken";
inline constexpr std::string_view autoLogin = "vtAutoLogin";
inline constexpr std::string_view lastPayType = "LSPT";
inline constexpr std::string_view lastAccount = "LastAccount";
inline constexpr std::string_view selectedAccount = "SelectedAccount";
inline constexpr std::string_view resetPassportId = "resetPasswordPassportId";

// Where a reset code went, in full and masked. They last until the reset window opens.
inline constexpr std::string_view resetPhone = "CurrentPhone";
inline constexpr std::string_view resetPhoneText = "CurrentPhoneText";
inline constexpr std::string_view resetEmail = "CurrentEmail";
inline constexpr std::string_view resetEmailText = "CurrentEmailText";

}  // namespace passport::setting_keys

#pragma once

#include <string>

#include "platform_sdk/types.h"

namespace platform_sdk {

/// The player's role, as the tracking calls report it.
struct RoleInfo {
    OptionalText Uid = "";
    OptionalText RoleId = "";
    OptionalText RoleType = "";
    int RoleLevel = 0;
    int RoleVipLevel = 0;
    OptionalText ServerId = "";
    OptionalText ZoneId = "";
    OptionalText RoleName = "";
    OptionalText ServerName = "";
    OptionalText ZoneName = "";
    OptionalText PartyName = "";
    OptionalText Gender = "";
    OptionalText Balance = "";
    OptionalText RoleCreateTime = "";
    int AgeInGame = 0;
    int AccountAgeInGame = 0;
    OptionalText RoleFigure = "";
    OptionalText Ext = "";

    std::string ToJson() const;
};

/// A request to bind a phone number to an account.
struct BindMobileInfo {
    OptionalText Mobile = "";
    OptionalText Uid = "";
    OptionalText ServerId = "";
    OptionalText ZoneId = "";
    OptionalText RoleId = "";
    OptionalText RoleName = "";

    std::string ToJson() const;
};

/// Where a new account was registered.
struct AccountRegisterInfo {
    OptionalText AccountId = "";
    OptionalText ServerId = "";
    OptionalText ServerName = "";
    OptionalText ServerVersion = "";
    OptionalText ZoneId = "";
    OptionalText ZoneName = "";

    std::string ToJson() const;
};

}  // namespace platform_sdk

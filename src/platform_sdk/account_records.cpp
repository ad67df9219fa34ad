#include "platform_sdk/account_records.h"

namespace platform_sdk {

using base::Json;

std::string RoleInfo::ToJson() const {
    const Json json = Json::Object({
        {"uid", Uid},
        {"roleId", RoleId},
        {"roleType", RoleType},
        {"roleLevel", RoleLevel},
        {"roleVipLevel", RoleVipLevel},
        {"serverId", ServerId},
        {"zoneId", ZoneId},
        {"roleName", RoleName},
        {"serverName", ServerName},
        {"zoneName", ZoneName},
        {"partyName", PartyName},
        {"gender", Gender},
        {"balance", Balance},
        {"roleCreateTime", RoleCreateTime},
        {"ageInGame", AgeInGame},
        {"accountAgeInGame", AccountAgeInGame},
        {"roleFigure", RoleFigure},
        {"ext", Ext},
    });
    return json.Dump();
}

std::string BindMobileInfo::ToJson() const {
    const Json json = Json::Object({
        {"mobile", Mobile},
        {"uid", Uid},
        {"serverId", ServerId},
        {"zoneId", ZoneId},
        {"roleId", RoleId},
        {"roleName", RoleName},
    });
    return json.Dump();
}

std::string AccountRegisterInfo::ToJson() const {
    const Json json = Json::Object({
        {"accountId", AccountId},
        {"serverId", ServerId},
        {"serverName", ServerName},
        {"serverVersion", ServerVersion},
        {"zoneId", ZoneId},
        {"zoneName", ZoneName},
    });
    return json.Dump();
}

}  // namespace platform_sdk

// The conversions that need the analytics client, which only the desktop back end has.

#include "platform_sdk/transforms_entity_utils.h"

#include "analytics/records.h"
#include "platform_sdk/account_records.h"

namespace platform_sdk {

// Copies the role field by field, so a field added to RoleInfo reaches the analytics client only
// once it is set here too. Uid becomes the account id.
analytics::RoleInfo TransformsEntityUtils::TransRoleInfoToNarwenRoleInfo(
    const RoleInfo& roleInfo) const {
    analytics::RoleInfo role;
    role.SetAccountId(roleInfo.Uid);
    role.SetRoleId(roleInfo.RoleId);
    role.SetRoleName(roleInfo.RoleName);
    role.SetRoleLevel(roleInfo.RoleLevel);
    role.SetRoleVipLevel(roleInfo.RoleVipLevel);
    role.SetRoleType(roleInfo.RoleType);
    role.SetServerId(roleInfo.ServerId);
    // The server id goes in twice, as the id and as the server; the readable name has its own
    // field below.
    role.SetServer(roleInfo.ServerId);
    role.SetServerName(roleInfo.ServerName);
    role.SetZoneId(roleInfo.ZoneId);
    role.SetZoneName(roleInfo.ZoneName);
    role.SetPartyName(roleInfo.PartyName);
    role.SetGender(roleInfo.Gender);
    return role;
}

// Carries over just the currency, the game's trade number and the amount. PayAmount passes as it
// is, with no change of unit here.
analytics::PayInfo TransformsEntityUtils::TransPayInfoToNarwenPayInfo(
    const PayInfo& payInfo) const {
    analytics::PayInfo payment;
    payment.SetCurrency(payInfo.CurrencyName);
    payment.SetGameTradeNo(payInfo.GameTradeNo);
    payment.SetMoney(payInfo.PayAmount);
    return payment;
}

}  // namespace platform_sdk

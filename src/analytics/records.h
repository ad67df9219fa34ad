#pragma once

#include "analytics/base_info.h"

// What callers tell the client. A record starts empty, and its keys reach the wire in the order in
// which they were first set. Reading a number that was never set throws.

namespace analytics {

/// The character that a player is logged in with.
class RoleInfo : public BaseInfo {
public:
    Text accountId() const { return GetText("accountId"); }
    void SetAccountId(const Text& value) { SetAttribute("accountId", value); }

    Text RoleId() const { return GetText("roleId"); }
    void SetRoleId(const Text& value) { SetAttribute("roleId", value); }

    Text RoleType() const { return GetText("roleType"); }
    void SetRoleType(const Text& value) { SetAttribute("roleType", value); }

    std::int32_t RoleLevel() const { return GetInt("roleLevel"); }
    void SetRoleLevel(std::int32_t value) { SetAttribute("roleLevel", value); }

    std::int32_t RoleVipLevel() const { return GetInt("roleVipLevel"); }
    void SetRoleVipLevel(std::int32_t value) { SetAttribute("roleVipLevel", value); }

    Text ServerId() const { return GetText("serverId"); }
    void SetServerId(const Text& value) { SetAttribute("serverId", value); }

    Text Server() const { return GetText("server"); }
    void SetServer(const Text& value) { SetAttribute("server", value); }

    Text ZoneId() const { return GetText("zoneId"); }
    void SetZoneId(const Text& value) { SetAttribute("zoneId", value); }

    Text RoleName() const { return GetText("roleName"); }
    void SetRoleName(const Text& value) { SetAttribute("roleName", value); }

    Text ServerName() const { return GetText("serverName"); }
    void SetServerName(const Text& value) { SetAttribute("serverName", value); }

    Text ZoneName() const { return GetText("zoneName"); }
    void SetZoneName(const Text& value) { SetAttribute("zoneName", value); }

    Text PartyName() const { return GetText("partyName"); }
    void SetPartyName(const Text& value) { SetAttribute("partyName", value); }

    Text Gender() const { return GetText("gender"); }
    void SetGender(const Text& value) { SetAttribute("gender", value); }
};

/// One payment; the money is in cents.
class PayInfo : public BaseInfo {
public:
    Text Currency() const { return GetText("currency"); }
    void SetCurrency(const Text& value) { SetAttribute("currency", value); }

    std::int32_t Money() const { return GetInt("money"); }
    void SetMoney(std::int32_t value) { SetAttribute("money", value); }

    Text GameTradeNo() const { return GetText("gameTradeNo"); }
    void SetGameTradeNo(const Text& value) { SetAttribute("gameTradeNo", value); }
};

/// One attempt at a mission, whose begin and end are matched by its id.
class MissionInfo : public BaseInfo {
public:
    Text MissionId() const { return GetText("missionId"); }
    void SetMissionId(const Text& value) { SetAttribute("missionId", value); }

    Text MissionName() const { return GetText("missionName"); }
    void SetMissionName(const Text& value) { SetAttribute("missionName", value); }

    std::int32_t DoMissionTimes() const { return GetInt("doMissionTimes"); }
    void SetDoMissionTimes(std::int32_t value) { SetAttribute("doMissionTimes", value); }

    std::int32_t RoleCurrentPower() const { return GetInt("roleCurrentPower"); }
    void SetRoleCurrentPower(std::int32_t value) { SetAttribute("roleCurrentPower", value); }
};

/// A change in a balance of in-game money.
class VirtualCurrencyInfo : public BaseInfo {
public:
    Text VirtualCurrencyType() const { return GetText("virtualCurrencyType"); }
    void SetVirtualCurrencyType(const Text& value) { SetAttribute("virtualCurrencyType", value); }

    double Amount() const { return GetDouble("amount"); }
    void SetAmount(double value) { SetAttribute("amount", value); }

    double VirtualCurrencyTotal() const { return GetDouble("virtualCurrencyTotal"); }
    void SetVirtualCurrencyTotal(double value) { SetAttribute("virtualCurrencyTotal", value); }
};

/// In-game money that was given as a reward.
class VirtualCurrencyGainInfo : public VirtualCurrencyInfo {
public:
    Text GainChannel() const { return GetText("gainChannel"); }
    void SetGainChannel(const Text& value) { SetAttribute("gainChannel", value); }

    Text GainChannelType() const { return GetText("gainChannelType"); }
    void SetGainChannelType(const Text& value) { SetAttribute("gainChannelType", value); }
};

/// In-game money that was spent. The server knows the count of items as "itmeNum".
class VirtualCurrencyConsumeInfo : public VirtualCurrencyInfo {
public:
    std::int32_t ItmeNum() const { return GetInt("itmeNum"); }
    void SetItmeNum(std::int32_t value) { SetAttribute("itmeNum", value); }

    Text ItemName() const { return GetText("itemName"); }
    void SetItemName(const Text& value) { SetAttribute("itemName", value); }

    Text ItemType() const { return GetText("itemType"); }
    void SetItemType(const Text& value) { SetAttribute("itemType", value); }
};

/// A change in how many of an item the player holds.
class ItemInfo : public BaseInfo {
public:
    Text ItemName() const { return GetText("itemName"); }
    void SetItemName(const Text& value) { SetAttribute("itemName", value); }

    Text ItemType() const { return GetText("itemType"); }
    void SetItemType(const Text& value) { SetAttribute("itemType", value); }

    std::int32_t Amount() const { return GetInt("amount"); }
    void SetAmount(std::int32_t value) { SetAttribute("amount", value); }

    std::int32_t ItemTotal() const { return GetInt("itemTotal"); }
    void SetItemTotal(std::int32_t value) { SetAttribute("itemTotal", value); }
};

/// Items that were gained, and how.
class ItemGainInfo : public ItemInfo {
public:
    Text GainChannel() const { return GetText("gainChannel"); }
    void SetGainChannel(const Text& value) { SetAttribute("gainChannel", value); }

    Text GainChannelType() const { return GetText("gainChannelType"); }
    void SetGainChannelType(const Text& value) { SetAttribute("gainChannelType", value); }
};

/// Items that were used up, and how.
class ItemConsumeInfo : public ItemInfo {
public:
    Text ConsumeChannel() const { return GetText("consumeChannel"); }
    void SetConsumeChannel(const Text& value) { SetAttribute("consumeChannel", value); }

    Text ConsumeChannelType() const { return GetText("consumeChannelType"); }
    void SetConsumeChannelType(const Text& value) { SetAttribute("consumeChannelType", value); }
};

/// A function code that the player has entered.
class FunCodeInfo : public BaseInfo {
public:
    Text Code() const { return GetText("code"); }
    void SetCode(const Text& value) { SetAttribute("code", value); }

    Text CodeDesc() const { return GetText("codeDesc"); }
    void SetCodeDesc(const Text& value) { SetAttribute("codeDesc", value); }

    Text CodeType() const { return GetText("codeType"); }
    void SetCodeType(const Text& value) { SetAttribute("codeType", value); }

    Text BatchId() const { return GetText("batchId"); }
    void SetBatchId(const Text& value) { SetAttribute("batchId", value); }
};

}  // namespace analytics

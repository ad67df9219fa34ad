#pragma once

#include "analytics/events.h"
#include "analytics/records.h"

namespace analytics {

/// All that the analytics client can be told. An operation builds at most one message and queues
/// it, never waiting for the disk or the network; one that is given no record does nothing.
class INarwenSDK {
public:
    virtual ~INarwenSDK() = default;

    /// A copy of the role that is logged in.
    virtual std::optional<RoleInfo> Role() const = 0;
    /// The attributes that every message carries.
    virtual AttributeMap headerAttr() const = 0;
    virtual void SetHeaderAttr(AttributeMap attributes) = 0;

    virtual void OnDeviceConnect() = 0;
    /// Logs out the role of an earlier account.
    virtual void OnAccountLogin(const Text& accountId, const AttributeMap& ext = {}) = 0;
    /// Also forgets the role, but leaves the heartbeat's session open.
    virtual void OnAccountLogout() = 0;
    /// Starts the heartbeat. Only warns while a role is logged in.
    virtual void OnRoleLogin(std::optional<RoleInfo> role, const AttributeMap& ext = {}) = 0;
    virtual void OnRoleLogout() = 0;

    /// After a pause of over a minute, a new online session begins.
    virtual void OnResume() = 0;
    virtual void OnPause() = 0;

    virtual void OnEvent(const Text& eventId, const Text& eventDesc) = 0;
    virtual void OnEvent(std::optional<CustomEvent> customEvent) = 0;
    virtual void OnRoleLevelUp(std::int32_t roleLevel, const AttributeMap& ext = {}) = 0;
    virtual void OnPayFinish(std::optional<PayInfo> payInfo) = 0;

    /// A mission that is running cannot begin, and one that is not cannot end.
    virtual void OnMissionBegin(std::optional<MissionInfo> missionInfo) = 0;
    virtual void OnMissionSuccess(std::optional<MissionInfo> missionInfo) = 0;
    virtual void OnMissionFail(std::optional<MissionInfo> missionInfo) = 0;

    virtual void OnVirtualCurrencyGain(std::optional<VirtualCurrencyGainInfo> gainInfo) = 0;
    virtual void OnVirtualCurrencyGainForPurchased(std::optional<VirtualCurrencyInfo> currencyInfo,
                                                   const Text& tradeNo) = 0;
    virtual void OnVirtualCurrencyConsume(
        std::optional<VirtualCurrencyConsumeInfo> consumeInfo) = 0;
    virtual void OnItemGain(std::optional<ItemGainInfo> gainInfo) = 0;
    virtual void OnItemConsume(std::optional<ItemConsumeInfo> consumeInfo) = 0;

    virtual void OnGameLoadResource() = 0;
    virtual void OnGameLoadConfig() = 0;
    virtual void OnOpenAnnouncement() = 0;
    virtual void OnCloseAnnouncement() = 0;
    virtual void OnNewUserMission() = 0;

    /// The phone's facts go into this message and every later one.
    virtual void onScanResultSuccess(const Text& accountId, const AttributeMap& phoneInfo) = 0;
    virtual void onScanResultFail(const Text& msgCode, const Text& msg,
                                  const AttributeMap& phoneInfo) = 0;
    virtual void onClickDownloadLink(const AttributeMap& phoneInfo) = 0;
    virtual void onRegister(std::optional<RoleInfo> roleInfo) = 0;
    virtual void onSelectProduct(const Text& productId) = 0;
    virtual void onGameCreateOrderResult(const Text& productId, const Text& state,
                                         const Text& gameTradeNo, const Text& nOrderCreateCode,
                                         const Text& szOrderCreateMsg) = 0;

    virtual void OnPrivateFunCodeUse(std::optional<FunCodeInfo> funCodeInfo) = 0;
    virtual void OnPublicFunCodeUse(std::optional<FunCodeInfo> funCodeInfo) = 0;

    /// Adds to the attributes that every message carries.
    virtual void AddAttribute(const AttributeMap& attribute) = 0;

    virtual void OnQxPayOrderCancel(std::optional<PayInfo> payInfo) = 0;
    virtual void OnQxPayFail(std::optional<PayInfo> payInfo) = 0;
    virtual void OnQxPayOther(std::optional<PayInfo> payInfo) = 0;
    virtual void OnQxPayProgress(std::optional<PayInfo> payInfo) = 0;
    virtual void OnPaySuccess(std::optional<PayInfo> payInfo) = 0;
    virtual void OnPayFail(std::optional<PayInfo> payInfo) = 0;
    virtual void OnPayCancel(std::optional<PayInfo> payInfo) = 0;
    virtual void onQxGameZrPay(const Text& gameTradeNo) = 0;

    virtual void Send(std::optional<BaseInfo> baseInfo) = 0;
    /// Batches are held on disk from now on, and go out after EndQuiet.
    virtual void Quiet() = 0;
    virtual void EndQuiet() = 0;
};

}  // namespace analytics

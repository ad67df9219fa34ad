#pragma once

#include <memory>

#include "analytics/events.h"
#include "analytics/narwen_sdk_config.h"
#include "analytics/records.h"

namespace analytics {

/// The way into the analytics client for the rest of the program. Each operation is that of
/// INarwenSDK, with every error logged instead of thrown. Safe on any thread.
class NSDK {
public:
    NSDK() = delete;

    static void InitNarwenSDK(std::shared_ptr<const NarwenSDKConfig> config);
    /// Later messages go out under `config`; those that wait already keep the old one.
    static void ResetNarwenSDKConfig(std::shared_ptr<const NarwenSDKConfig> config);
    /// Writes the messages that still wait to the store, joins the workers and forgets everything,
    /// so that InitNarwenSDK may be called again. Call it before the host's clock goes away.
    /// It does not wait for a server that hangs, and does nothing when there is no client.
    static void Shutdown();

    static std::optional<RoleInfo> Role();
    /// "" before InitNarwenSDK; nothing when no id can be stored. The one operation that may
    /// throw: when the id's file exists but cannot be read.
    static Text getDeviceId();

    static void OnDeviceConnect();
    static void OnAccountLogin(const Text& accountId, const AttributeMap& ext = {});
    static void OnAccountLogout();
    static void OnRoleLogin(std::optional<RoleInfo> role, const AttributeMap& ext = {});
    static void OnRoleLogout();

    static void OnResume();
    static void OnPause();

    static void OnEvent(const Text& eventId, const Text& eventDesc);
    static void OnEvent(std::optional<CustomEvent> customEvent);
    static void OnRoleLevelUp(std::int32_t roleLevel, const AttributeMap& ext = {});
    static void OnPayFinish(std::optional<PayInfo> payInfo);

    static void OnMissionBegin(std::optional<MissionInfo> missionInfo);
    static void OnMissionSuccess(std::optional<MissionInfo> missionInfo);
    static void OnMissionFail(std::optional<MissionInfo> missionInfo);

    static void OnVirtualCurrencyGain(std::optional<VirtualCurrencyGainInfo> gainInfo);
    static void OnVirtualCurrencyGainForPurchased(std::optional<VirtualCurrencyInfo> currencyInfo,
                                                  const Text& tradeNo);
    static void OnVirtualCurrencyConsume(std::optional<VirtualCurrencyConsumeInfo> consumeInfo);
    static void OnItemGain(std::optional<ItemGainInfo> gainInfo);
    static void OnItemConsume(std::optional<ItemConsumeInfo> consumeInfo);

    static void OnGameLoadResource();
    static void OnGameLoadConfig();
    static void OnOpenAnnouncement();
    static void OnCloseAnnouncement();
    static void OnNewUserMission();

    static void onScanResultSuccess(const Text& accountId, const AttributeMap& phoneInfo);
    static void onScanResultFail(const Text& msgCode, const Text& msg,
                                 const AttributeMap& phoneInfo);
    static void onClickDownloadLink(const AttributeMap& phoneInfo);
    static void onRegister(std::optional<RoleInfo> roleInfo);
    static void onSelectProduct(const Text& productId);
    static void onGameCreateOrderResult(const Text& productId, const Text& state,
                                        const Text& gameTradeNo, const Text& nOrderCreateCode,
                                        const Text& szOrderCreateMsg);

    static void OnPrivateFunCodeUse(std::optional<FunCodeInfo> funCodeInfo);
    static void onPublicFunCodeUse(std::optional<FunCodeInfo> funCodeInfo);

    static void AddAttribute(const AttributeMap& attribute);

    static void OnQxPayOrderCancel(std::optional<PayInfo> payInfo);
    static void OnQxPayFail(std::optional<PayInfo> payInfo);
    static void OnQxPayOther(std::optional<PayInfo> payInfo);
    static void OnQxPayProgress(std::optional<PayInfo> payInfo);
    static void OnPaySuccess(std::optional<PayInfo> payInfo);
    static void OnPayFail(std::optional<PayInfo> payInfo);
    static void OnPayCancel(std::optional<PayInfo> payInfo);
    static void onQxGameZrPay(const Text& gameTradeNo);

    static void Send(std::optional<BaseInfo> baseInfo);
    static void Quiet();
    static void EndQuiet();

private:
    static std::shared_ptr<const NarwenSDKConfig> narwenSDKConfig;
};

}  // namespace analytics

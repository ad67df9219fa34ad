#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "analytics/heartbeat.h"
#include "analytics/i_narwen_sdk.h"
#include "analytics/narwen_sdk_config.h"
#include "analytics/narwen_sdk_timmer.h"

namespace analytics {

class SenderChain;

/// The analytics client: it knows who is playing, turns operations into messages and hands them
/// to the sender chain. Safe on any thread.
class NarwenSDK final : public INarwenSDK {
public:
    static constexpr std::string_view Version = "0.0.1";

    /// Makes the program's one client. Throws when there is one, or when it cannot be made.
    static void InitNarwenSDK(std::shared_ptr<const NarwenSDKConfig> config);
    /// Throws when there is no client.
    static std::shared_ptr<INarwenSDK> Instance();
    static void ResetNarwenSDKConfig(std::shared_ptr<const NarwenSDKConfig> config);
    static void Shutdown();

    explicit NarwenSDK(const std::shared_ptr<const NarwenSDKConfig>& config);
    /// Stores what has not been sent and joins the workers.
    ~NarwenSDK() override;

    Text AccountId() const;
    Text OnlineSessionId() const;
    /// The phone that scanned the login code, or null.
    AttributeMap PhoneInfo() const;
    /// Puts the client-wide attributes and then the role's into `msg`, without copying either map.
    void PutHeaderAttrAndRole(AttributeMap& msg) const;

    std::optional<RoleInfo> Role() const override;
    AttributeMap headerAttr() const override;
    void SetHeaderAttr(AttributeMap attributes) override;

    void OnDeviceConnect() override;
    void OnAccountLogin(const Text& accountId, const AttributeMap& ext) override;
    void OnAccountLogout() override;
    void OnRoleLogin(std::optional<RoleInfo> role, const AttributeMap& ext) override;
    void OnRoleLogout() override;

    void OnResume() override;
    void OnPause() override;

    void OnEvent(const Text& eventId, const Text& eventDesc) override;
    void OnEvent(std::optional<CustomEvent> customEvent) override;
    void OnRoleLevelUp(std::int32_t roleLevel, const AttributeMap& ext) override;
    void OnPayFinish(std::optional<PayInfo> payInfo) override;

    void OnMissionBegin(std::optional<MissionInfo> missionInfo) override;
    void OnMissionSuccess(std::optional<MissionInfo> missionInfo) override;
    void OnMissionFail(std::optional<MissionInfo> missionInfo) override;

    void OnVirtualCurrencyGain(std::optional<VirtualCurrencyGainInfo> gainInfo) override;
    void OnVirtualCurrencyGainForPurchased(std::optional<VirtualCurrencyInfo> currencyInfo,
                                           const Text& tradeNo) override;
    void OnVirtualCurrencyConsume(std::optional<VirtualCurrencyConsumeInfo> consumeInfo) override;
    void OnItemGain(std::optional<ItemGainInfo> gainInfo) override;
    void OnItemConsume(std::optional<ItemConsumeInfo> consumeInfo) override;

    void OnGameLoadResource() override;
    void OnGameLoadConfig() override;
    void OnOpenAnnouncement() override;
    void OnCloseAnnouncement() override;
    void OnNewUserMission() override;

    void onScanResultSuccess(const Text& accountId, const AttributeMap& phoneInfo) override;
    void onScanResultFail(const Text& msgCode, const Text& msg,
                          const AttributeMap& phoneInfo) override;
    void onClickDownloadLink(const AttributeMap& phoneInfo) override;
    void onRegister(std::optional<RoleInfo> roleInfo) override;
    void onSelectProduct(const Text& productId) override;
    void onGameCreateOrderResult(const Text& productId, const Text& state, const Text& gameTradeNo,
                                 const Text& nOrderCreateCode,
                                 const Text& szOrderCreateMsg) override;

    void OnPrivateFunCodeUse(std::optional<FunCodeInfo> funCodeInfo) override;
    void OnPublicFunCodeUse(std::optional<FunCodeInfo> funCodeInfo) override;

    void AddAttribute(const AttributeMap& attribute) override;

    void OnQxPayOrderCancel(std::optional<PayInfo> payInfo) override;
    void OnQxPayFail(std::optional<PayInfo> payInfo) override;
    void OnQxPayOther(std::optional<PayInfo> payInfo) override;
    void OnQxPayProgress(std::optional<PayInfo> payInfo) override;
    void OnPaySuccess(std::optional<PayInfo> payInfo) override;
    void OnPayFail(std::optional<PayInfo> payInfo) override;
    void OnPayCancel(std::optional<PayInfo> payInfo) override;
    void onQxGameZrPay(const Text& gameTradeNo) override;

    void Send(std::optional<BaseInfo> baseInfo) override;
    void Quiet() override;
    void EndQuiet() override;

private:
    /// Makes a chain for `config` the client's sender, and winds the earlier one down.
    void InitMessageSender(const std::shared_ptr<const NarwenSDKConfig>& config);

    void SendWithRole(BaseInfo record);
    void SendAs(std::string_view msgType, std::optional<BaseInfo> record);
    void SendPayEvent(const Text& eventId, const Text& eventDesc,
                      const std::optional<PayInfo>& payInfo);
    void UseFunCode(std::optional<FunCodeInfo> funCodeInfo, std::string_view scope);
    void EndMission(std::optional<MissionInfo> missionInfo, std::string_view missionFlag);
    void AdoptAccountOf(const RoleInfo& role);

    const base::Clock& clock;

    /// Guards all below. The heartbeat shares it, so that a beat never sees half an operation.
    mutable std::recursive_mutex mutex;
    Text currentAccountId;
    std::optional<RoleInfo> currentRole;
    AttributeMap commonAttributes = AttributeMap::Object();
    AttributeMap scanningPhone;
    std::map<std::string, NarwenSDKTimmer> timmers;
    /// The last one takes the messages; those before it are winding down after a reset.
    std::vector<std::unique_ptr<SenderChain>> chains;
    Heartbeat heartbeat;
};

}  // namespace analytics

#pragma once

#include <memory>

#include "platform_sdk/backend.h"
#include "platform_sdk/desktop/channels/channel_adapter.h"
#include "platform_sdk/singleton.h"

namespace platform_sdk {

/// The desktop back end: serves the facade inside the process. It chooses the channel's adapter
/// and the road of each login and payment; results go out through WindowsCallbackWrapper.
class WindowsApi final : public Backend, public Singleton<WindowsApi> {
public:
    /// Throws when the properties file or the SDK's texts cannot be used.
    void Init() override;
    void CallZRMethod(const std::string& methodName, const Options& argsDict,
                      const CallZRMethodCallback& methodCallback) override;

    void Login(const Options& options) override;
    /// By QR code if the game configuration puts that first, else by the channel.
    void LoginAccordingToGameConfig(const Options& options);
    void QrCodeLogin();
    void ChannelLogin(const Options& options);
    void Logout(bool needReLogin) override;
    void Exit() override;
    void SwitchAccount() override;

    OptionalText GetChannelId() override;
    OptionalText GetDeviceId() override;
    OptionalText GetZRAppId() override;
    OptionalText GetSdkVersion() const;
    bool HasPackedChannel() override { return m_ChannelAdapter != nullptr; }
    void SetConfigProperties(const Options& properties) override;
    void SwitchLanguage(const std::string& language) override;

    void OpenUserCenter() override;
    void BindAccount(const TextMap& options) override;
    void GetAccountBehavior() override;
    void BindMobile(const BindMobileInfo& bindMobileInfo, const std::string& captcha) override;

    void Pay(const PayInfo& payInfo) override;
    void ExchangeGiftCode(const GiftCodeInfo& giftCodeInfo) override;
    void OpenQuestionnaire(int widthPercent, int heightPercent) override;
    void RefreshQuestionnaire(const RoleInfo& roleInfo,
                              const std::optional<QuestInfo>& questInfo) override;

    void TrackCreateRole(const RoleInfo& roleInfo) override;
    void TrackEnterGame(const RoleInfo& roleInfo) override;
    void TrackRoleLevelUp(const RoleInfo& roleInfo) override;
    void TrackLogoutRole() override;
    void TrackBeginMission(const std::string& missionId, const std::string& missionName,
                           int doMissionTimes, int roleCurrentPower) override;
    void TrackMissionSuccess(const std::string& missionId, const std::string& missionName,
                             int doMissionTimes, int roleCurrentPower) override;
    void TrackMissionFail(const std::string& missionId, const std::string& missionName,
                          int doMissionTimes, int roleCurrentPower) override;
    void TrackNewUserMission() override;
    void TrackVirtualCurrencyPurchase(const VirtualCurrencyPurchaseInfo& info) override;
    void TrackVirtualCurrencyReward(const VirtualCurrencyRewardInfo& info) override;
    void TrackVirtualCurrencyConsume(const VirtualCurrencyConsumeInfo& info) override;
    void TrackEvent(const std::string& eventId, const std::string& eventDesc, int eventVal,
                    const Options& eventBody) override;
    void TrackShipped(const PayInfo& payInfo) override;
    void TrackSelectProduct(const std::string& productId) override;
    void TrackCreateGameOrder(const TextMap& option) override;
    void TrackLoadResource() override;
    void TrackGameLoadConfig() override;
    void TrackOpenAnnouncement() override;
    void TrackCloseAnnouncement() override;
    void TrackUsePrivateFunCode(const std::string& funCode, const std::string& funCodeDesc,
                                const std::string& funCodeType,
                                const std::string& funCodeBatchId) override;
    void TrackUsePublicFunCode(const std::string& funCode, const std::string& funCodeDesc,
                               const std::string& funCodeType,
                               const std::string& funCodeBatchId) override;
    void AddEventCommonAttribute(const std::string& key, const std::string& value) override;

    // This back end's own names for TrackSelectProduct and TrackUsePrivateFunCode.
    void OnSelectProduct(const std::string& productId);
    void OnPrivateFunCodeUse(const std::string& funCode, const std::string& funCodeDesc,
                             const std::string& funCodeType, const std::string& funCodeBatchId);

private:
    void InitChannel();
    /// Whether a login that needs nothing of the player has been made or begun.
    bool TryLoginWithoutAsking(const Options& options);

    /// Calls the adapter, if this channel has one.
    template <typename... Parameters, typename... Args>
    void TellAdapter(void (IChannelAdapter::*operation)(Parameters...), const Args&... args) {
        if (m_ChannelAdapter) {
            (*m_ChannelAdapter.*operation)(args...);
        }
    }

    std::unique_ptr<IChannelAdapter> m_ChannelAdapter;
};

}  // namespace platform_sdk

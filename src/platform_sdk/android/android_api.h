#pragma once

#include "platform_sdk/backend.h"
#include "platform_sdk/singleton.h"

namespace platform_sdk {

/// The back end of the Android program: each operation calls one method of the platform side's
/// Java wrapper. A call that fails is logged as a warning, and gives false or no text.
class AndroidApi final : public Backend, public Singleton<AndroidApi> {
public:
    void Init() override;
    void CallZRMethod(const std::string& methodName, const Options& argsDict,
                      const CallZRMethodCallback& methodCallback) override;

    void Login(const Options& options) override;
    void Logout(bool clearToken) override;
    void Exit() override;
    void SwitchAccount() override;

    OptionalText GetChannelId() override;
    OptionalText GetDeviceId() override;
    OptionalText GetZRAppId() override;
    OptionalText GetAdChannelId() override;
    bool HasPackedChannel() override;
    OptionalText GetAppDownloadUrl() override;
    bool HeadsetAvailable() override;
    void SetConfigProperties(const Options& properties) override;
    void SwitchLanguage(const std::string& language) override;
    void RequestPermissions(const std::vector<std::string>& permissionList) override;
    void OpenSystemSettings() override;
    void ScanQRCode(const TextMap& option) override;

    void OpenUserCenter() override;
    void BindAccount(const TextMap& options) override;
    int GetUserState() override;
    void GetAccountBehavior() override;
    void SendCaptcha(const BindMobileInfo& bindMobileInfo) override;
    void BindMobile(const BindMobileInfo& bindMobileInfo, const std::string& captcha) override;
    void GetBindInfoByUid(const std::string& uid) override;
    void GetBindInfoByMobile(const std::string& phoneNumber) override;
    void DeleteAccount() override;
    void ResetPassword() override;

    void Pay(const PayInfo& payInfo) override;
    void ExchangeGiftCode(const GiftCodeInfo& giftCodeInfo) override;
    void GetProductsInfo(const std::vector<std::string>& productIDs) override;

    void Share(const ShareInfo& shareInfo) override;
    void OpenQuestionnaire(int widthPercent, int heightPercent) override;
    void RefreshQuestionnaire(const RoleInfo& roleInfo,
                              const std::optional<QuestInfo>& questInfo) override;
    bool JoinQQGroup(const std::string& key, const std::string& group) override;
    void FollowWeibo(const std::string& weiboId) override;
    void WriteReview() override;
    void OnlineService() override;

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

    // The platform side has these too, though the facade does not offer them.
    bool IsMethodSupport(const std::string& methodName);
    OptionalText GetPushToken();
    void OpenActivityWeb(const ActivityWebInfo& webActivityInfo);
    void OpenAnnounce();
    void GetAccountBindState();
};

}  // namespace platform_sdk

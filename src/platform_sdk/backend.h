#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform_sdk/account_records.h"
#include "platform_sdk/currency_records.h"
#include "platform_sdk/pay_records.h"
#include "platform_sdk/social_records.h"
#include "platform_sdk/types.h"

namespace platform_sdk {

/// What serves the facade: the Android bridge, or the desktop back end. Results that do not come
/// at once go to the CallbackWrapper.
class Backend {
public:
    virtual ~Backend() = default;

    virtual void Init() = 0;
    /// `methodCallback` may be empty. If not, the receiver already has it under `methodName`.
    virtual void CallZRMethod(const std::string& methodName, const Options& argsDict,
                              const CallZRMethodCallback& methodCallback) = 0;

    virtual void Login(const Options& options) = 0;
    virtual void Logout(bool needReLogin) = 0;
    virtual void Exit() = 0;
    virtual void SwitchAccount() = 0;

    virtual OptionalText GetChannelId() = 0;
    virtual OptionalText GetDeviceId() = 0;
    virtual OptionalText GetZRAppId() = 0;
    virtual bool HasPackedChannel() = 0;
    virtual void SetConfigProperties(const Options& properties) = 0;
    virtual void SwitchLanguage(const std::string& language) = 0;

    virtual void OpenUserCenter() = 0;
    virtual void BindAccount(const TextMap& options) = 0;
    virtual void GetAccountBehavior() = 0;
    virtual void BindMobile(const BindMobileInfo& bindMobileInfo, const std::string& captcha) = 0;

    virtual void Pay(const PayInfo& payInfo) = 0;
    virtual void ExchangeGiftCode(const GiftCodeInfo& giftCodeInfo) = 0;

    virtual void OpenQuestionnaire(int widthPercent, int heightPercent) = 0;
    virtual void RefreshQuestionnaire(const RoleInfo& roleInfo,
                                      const std::optional<QuestInfo>& questInfo) = 0;

    virtual void TrackCreateRole(const RoleInfo& roleInfo) = 0;
    virtual void TrackEnterGame(const RoleInfo& roleInfo) = 0;
    virtual void TrackRoleLevelUp(const RoleInfo& roleInfo) = 0;
    virtual void TrackLogoutRole() = 0;
    virtual void TrackBeginMission(const std::string& missionId, const std::string& missionName,
                                   int doMissionTimes, int roleCurrentPower) = 0;
    virtual void TrackMissionSuccess(const std::string& missionId, const std::string& missionName,
                                     int doMissionTimes, int roleCurrentPower) = 0;
    virtual void TrackMissionFail(const std::string& missionId, const std::string& missionName,
                                  int doMissionTimes, int roleCurrentPower) = 0;
    virtual void TrackNewUserMission() = 0;
    virtual void TrackVirtualCurrencyPurchase(const VirtualCurrencyPurchaseInfo& info) = 0;
    virtual void TrackVirtualCurrencyReward(const VirtualCurrencyRewardInfo& info) = 0;
    virtual void TrackVirtualCurrencyConsume(const VirtualCurrencyConsumeInfo& info) = 0;
    virtual void TrackEvent(const std::string& eventId, const std::string& eventDesc, int eventVal,
                            const Options& eventBody) = 0;
    virtual void TrackShipped(const PayInfo& payInfo) = 0;
    virtual void TrackSelectProduct(const std::string& productId) = 0;
    virtual void TrackCreateGameOrder(const TextMap& option) = 0;
    virtual void TrackLoadResource() = 0;
    virtual void TrackGameLoadConfig() = 0;
    virtual void TrackOpenAnnouncement() = 0;
    virtual void TrackCloseAnnouncement() = 0;
    virtual void TrackUsePrivateFunCode(const std::string& funCode, const std::string& funCodeDesc,
                                        const std::string& funCodeType,
                                        const std::string& funCodeBatchId) = 0;
    virtual void TrackUsePublicFunCode(const std::string& funCode, const std::string& funCodeDesc,
                                       const std::string& funCodeType,
                                       const std::string& funCodeBatchId) = 0;
    virtual void AddEventCommonAttribute(const std::string& key, const std::string& value) = 0;

    // Only phones have these. Elsewhere they do nothing.
    virtual OptionalText GetAdChannelId() { return std::nullopt; }
    virtual OptionalText GetAppDownloadUrl() { return std::nullopt; }
    virtual bool HeadsetAvailable() { return false; }
    virtual void RequestPermissions(const std::vector<std::string>& /*permissionList*/) {}
    virtual void OpenSystemSettings() {}
    virtual void ScanQRCode(const TextMap& /*option*/) {}
    virtual int GetUserState() { return 0; }
    virtual void SendCaptcha(const BindMobileInfo& /*bindMobileInfo*/) {}
    virtual void GetBindInfoByUid(const std::string& /*uid*/) {}
    virtual void GetBindInfoByMobile(const std::string& /*mobileNumber*/) {}
    virtual void DeleteAccount() {}
    virtual void ResetPassword() {}
    virtual void GetProductsInfo(const std::vector<std::string>& /*productIDs*/) {}
    virtual void Share(const ShareInfo& /*shareInfo*/) {}
    virtual bool JoinQQGroup(const std::string& /*key*/, const std::string& /*group*/) {
        return false;
    }
    virtual void FollowWeibo(const std::string& /*weiboId*/) {}
    virtual void WriteReview() {}
    virtual void OnlineService() {}
};

/// The running application's back end, with whatever it needs started. Each back end's library
/// defines this, and a program links exactly one of them; it then calls
/// `ZRSDK::Instance().Bind(LinkedBackend())` as it starts.
Backend& LinkedBackend();

}  // namespace platform_sdk

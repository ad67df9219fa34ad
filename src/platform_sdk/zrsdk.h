#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "platform_sdk/backend.h"
#include "platform_sdk/callback.h"
#include "platform_sdk/generate_qr_code_info.h"
#include "platform_sdk/singleton.h"

namespace platform_sdk {

/// The game's one door to the platform SDK. It logs each call and hands it to the back end;
/// results that do not come at once arrive at the ICallback given to Init. Main thread only.
class ZRSDK final : public Singleton<ZRSDK> {
public:
    using CallZRMethodCallback = platform_sdk::CallZRMethodCallback;

    static constexpr std::string_view API_VERSION = "3.0.4";

    /// For the program's start-up code. Until then, every operation that needs a back end throws.
    void Bind(Backend& linked) { backend = &linked; }

    /// Comes first. `callback` must outlive the application's frames.
    void Init(ICallback* callback);
    /// Every later answer for that method name goes to `methodCallback`. An empty one leaves the
    /// last one in place.
    void CallZRMethod(const std::string& methodName, const Options& argsDict,
                      const CallZRMethodCallback& methodCallback);

    // The session.
    void Login(const Options& options);
    void Logout(bool needReLogin);
    void Exit();
    void SwitchAccount();

    // The channel and the device.
    OptionalText GetChannelId();
    OptionalText GetDeviceId();
    OptionalText GetZRAppId();
    OptionalText GetAdChannelId();
    bool HasPackedChannel();
    OptionalText GetAppDownloadUrl();
    bool HeadsetAvailable();
    void SetConfigProperties(const Options& properties);
    void SwitchLanguage(const std::string& language);
    void RequestPermissions(const std::vector<std::string>& permissionList);
    void OpenSystemSettings();
    void ScanQRCode(const TextMap& option);

    // The account.
    void OpenUserCenter();
    void BindAccount(const TextMap& options);
    int GetUserState();
    void GetAccountBehavior();
    void SendBindMobileCaptcha(const BindMobileInfo& bindMobileInfo);
    void BindMobile(const BindMobileInfo& bindMobileInfo, const std::string& captcha);
    void GetBindInfoByUid(const std::string& uid);
    void GetBindInfoByMobile(const std::string& mobileNumber);
    void DeleteAccount();
    void ResetPassword();

    // The store.
    void Pay(const PayInfo& payInfo);
    void ExchangeGiftCode(const GiftCodeInfo& giftCodeInfo);
    void GetProductsInfo(const std::vector<std::string>& productIDs);

    // The community.
    void Share(const ShareInfo& shareInfo);
    void OpenQuestionnaire(int widthPercent, int heightPercent);
    void RefreshQuestionnaire(const RoleInfo& roleInfo, const std::optional<QuestInfo>& questInfo);
    bool JoinQQGroup(const std::string& key, const std::string& group);
    void FollowWeibo(const std::string& weiboId);
    void WriteReview(const std::string& appleId);
    void OnlineService();

    // Tracking.
    void TrackCreateRole(const RoleInfo& roleInfo);
    void TrackEnterGame(const RoleInfo& roleInfo);
    void TrackRoleLevelUp(const RoleInfo& roleInfo);
    void TrackLogoutRole();
    void TrackBeginMission(const std::string& missionId, const std::string& missionName,
                           int doMissionTimes, int roleCurrentPower);
    void TrackMissionSuccess(const std::string& missionId, const std::string& missionName,
                             int doMissionTimes, int roleCurrentPower);
    void TrackMissionFail(const std::string& missionId, const std::string& missionName,
                          int doMissionTimes, int roleCurrentPower);
    void TrackNewUserMission();
    void TrackVirtualCurrencyPurchase(const VirtualCurrencyPurchaseInfo& info);
    void TrackVirtualCurrencyReward(const VirtualCurrencyRewardInfo& info);
    void TrackVirtualCurrencyConsume(const VirtualCurrencyConsumeInfo& info);
    void TrackEvent(const std::string& eventId, const std::string& eventDesc, int eventVal,
                    const Options& eventBody);
    void TrackShipped(const PayInfo& payInfo);
    void TrackSelectProduct(const std::string& productId);
    void TrackCreateGameOrder(const TextMap& option);
    void TrackLoadResource();
    void TrackGameLoadConfig();
    void TrackOpenAnnouncement();
    void TrackCloseAnnouncement();
    void TrackUsePrivateFunCode(const std::string& funCode, const std::string& funCodeDesc,
                                const std::string& funCodeType, const std::string& funCodeBatchId);
    void TrackUsePublicFunCode(const std::string& funCode, const std::string& funCodeDesc,
                               const std::string& funCodeType, const std::string& funCodeBatchId);
    void AddEventCommonAttribute(const std::string& key, const std::string& value);

    // These never reach a back end.
    void TrackRegisterAccount(const std::string& accountId);
    void SetIDFA(const std::string& iDFAValue);
    /// Throws for an empty or overlong text, or a negative size.
    GenerateQrCodeInfo GenerateQrCodeFromUrl(const std::string& url, int width, int height,
                                             engine::Color qrCodeColor,
                                             engine::Color qrCodeBgColor);

private:
    /// Logs the line of a call, and gives the back end to make it on.
    Backend& Announce(std::string_view line);

    Backend* backend = nullptr;
};

}  // namespace platform_sdk

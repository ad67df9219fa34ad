#pragma once

#include <string>

#include "platform_sdk/account_records.h"
#include "platform_sdk/currency_records.h"
#include "platform_sdk/pay_records.h"
#include "platform_sdk/singleton.h"
#include "platform_sdk/types.h"

namespace analytics {
class VirtualCurrencyGainInfo;
}

namespace platform_sdk {

/// The platform SDK's way into the analytics client: sets it up from the channel configuration,
/// and turns the SDK's records into events. A map is a JSON object, or null for none.
class NarwenSdkAdapter final : public Singleton<NarwenSdkAdapter> {
public:
    /// Stores the events that still wait, and joins the client's workers.
    ~NarwenSdkAdapter();

    /// A later call only renews the configuration, for a channel that has changed.
    void Init();
    void OnDeviceConnect();
    OptionalText GetDeviceId() const;
    void AddCommonAttribute(const std::string& key, const std::string& value);

    // The account and its role.
    /// Throws unless `authInfo` is Base64 of a JSON object.
    void OnAccountLogin(const std::string& authInfo, const Options& ext = {});
    void OnAccountLogout();
    void OnRoleLogin(const RoleInfo& role, const Options& ext = {});
    void OnRoleLogout();
    void OnRoleLevelUp(const RoleInfo& role, const Options& ext = {});
    void OnRegister(const RoleInfo& role);

    // The game.
    void OnMissionBegin(const std::string& missionId, const std::string& missionName,
                        int doMissionTimes, int roleCurrentPower);
    void OnMissionSuccess(const std::string& missionId, const std::string& missionName,
                          int doMissionTimes, int roleCurrentPower);
    void OnMissionFail(const std::string& missionId, const std::string& missionName,
                       int doMissionTimes, int roleCurrentPower);
    void OnNewUserMission();
    void OnGameLoadResource();
    void OnGameLoadConfig();
    void OnOpenAnnouncement();
    void OnCloseAnnouncement();
    /// The service has no field for `eventVal`.
    void OnEvent(const std::string& eventId, const std::string& eventDesc, int eventVal,
                 const Options& eventBody);
    void OnPrivateFunCodeUse(const std::string& funCode, const std::string& funCodeDesc,
                             const std::string& funCodeType, const std::string& funCodeBatchId);
    void OnPublicFunCodeUse(const std::string& funCode, const std::string& funCodeDesc,
                            const std::string& funCodeType, const std::string& funCodeBatchId);

    // Money.
    void OnVirtualCurrencyGainForPurchased(const VirtualCurrencyPurchaseInfo& info);
    void OnVirtualCurrencyReward(const VirtualCurrencyRewardInfo& info);
    void OnVirtualCurrencyGain(const analytics::VirtualCurrencyGainInfo& info);
    void OnVirtualCurrencyConsume(const VirtualCurrencyConsumeInfo& info);
    void OnSelectProduct(const std::string& productId);
    /// Throws without "productId", "state", "gameTradeNo", "code" or "msg".
    void OnGameCreateOrderResult(const TextMap& createOrderResult);
    void Pay(const PayInfo& payInfo);
    void OnPayFinish(const PayInfo& payInfo);
    void OnPaySuccess(const PayInfo& payInfo);
    void OnPayFail(const PayInfo& payInfo);
    void OnPayCancel(const PayInfo& payInfo);
    void OnQxPayFail(const PayInfo& payInfo);
    void OnQxPayOrderCancel(const PayInfo& payInfo);
    void OnQxPayOther(const PayInfo& payInfo);
    void OnQxPayProgress(const PayInfo& payInfo);

    // The phone that scanned a code. An event that is given none takes the one kept here.
    void SetPhoneInfo(const Options& phoneInfo) { m_PhoneInfo = phoneInfo; }
    std::string GetPhoneInfoUid() const;
    void OnScanResultSuccess(const Options& phoneInfo = {});
    void OnScanResultFail(const std::string& msgCode, const std::string& msg,
                          const Options& phoneInfo = {});
    void OnClickDownloadLink(const Options& phoneInfo = {});

private:
    const Options& KeepPhoneInfo(const Options& phoneInfo);

    bool m_isInit = false;
    Options m_PhoneInfo;
};

}  // namespace platform_sdk

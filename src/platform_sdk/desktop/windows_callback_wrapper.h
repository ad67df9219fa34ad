#pragma once

#include <string>

#include "platform_sdk/pay_records.h"
#include "platform_sdk/singleton.h"

namespace platform_sdk {

/// Relays the desktop back end's results to the receiver, in the texts that the Android side
/// sends, and then reports each to analytics and the trace service.
class WindowsCallbackWrapper final : public Singleton<WindowsCallbackWrapper> {
public:
    void OnInitSuccess();
    void OnInitFail(int errorCode, const std::string& errorMsg);

    /// Throws, before anything is told, unless `authInfo` is Base64 of a JSON object.
    void OnLoginSuccess(const std::string& authInfo);
    void OnLoginFail(int errorCode, const std::string& errorMsg);
    void OnLoginCancel(int errorCode, const std::string& errorMsg);
    void OnLogoutSuccess();

    void OnPaySuccess(const PayInfo& payInfo, const PayResult& payResult);
    void OnPayFail(const PayInfo& payInfo, const PayResult& payResult);
    void OnPayCancel(const PayInfo& payInfo, const PayResult& payResult);
    void OnPayOthers(const PayInfo& payInfo, const PayResult& payResult);
    void OnPayProgress(const PayInfo& payInfo, const PayResult& payResult);

    void OnExchangeGiftCodeFinish(int errorCode, const std::string& errorMsg);
    void OnGenericCallBack(int code, const std::string& methodName, const std::string& result);
    void OnDoFreshQuestionnaire(const std::string& questionnaireName);
    void OnDoFinishQuestionnaire(const std::string& giftInfo);
    void OnGetAccountBehaviorSuccess(const std::string& data);
    void OnGetAccountBehaviorFail(const std::string& resultJson);
    void OnBindMobileSuccess();
    void OnExit();
    void OnNoChannelExit();
    void OnAddMask();
    void OnRemoveMask();

    /// Of the latest login; a logout leaves it.
    std::string CurrentLoginUid;
};

}  // namespace platform_sdk

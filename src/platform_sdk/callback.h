#pragma once

#include <string>
#include <vector>

#include "platform_sdk/pay_records.h"
#include "platform_sdk/product_info.h"
#include "platform_sdk/types.h"

namespace platform_sdk {

/// What the game implements to hear the SDK's results, always on the main thread.
class ICallback {
public:
    virtual ~ICallback() = default;

    virtual void OnInitSuccess() = 0;
    virtual void OnInitFail(int code, const OptionalText& msg, const OptionalText& channelCode) = 0;
    virtual void OnLoginSuccess(const OptionalText& authInfo) = 0;
    virtual void OnLoginFail(int code, const OptionalText& msg,
                             const OptionalText& channelCode) = 0;
    virtual void OnLoginCancel() = 0;
    virtual void OnLogoutSuccess() = 0;
    virtual void OnLogoutFail(int code, const OptionalText& msg) = 0;

    virtual void OnPaySuccess(const PayResult& payResult) = 0;
    virtual void OnPayFail(const PayResult& payResult) = 0;
    virtual void OnPayCancel(const PayResult& payResult) = 0;
    virtual void OnPayOthers(const PayResult& payResult) = 0;
    virtual void OnPayProgress(const PayResult& payResult) = 0;

    /// The channel has dealt with the wish to quit.
    virtual void OnExit() = 0;
    /// The channel has no dialog for quitting, so the game must ask.
    virtual void OnNoChannelExit() = 0;

    virtual void OnExchangeGiftCodeSuccess() = 0;
    virtual void OnExchangeGiftCodeFail(int code, const std::string& msg) = 0;
    virtual void OnSendBindCaptchaSuccess() = 0;
    virtual void OnSendBindCaptchaFail(int code, const std::string& msg) = 0;
    virtual void OnBindMobileSuccess() = 0;
    virtual void OnBindMobileFail(int code, const std::string& msg) = 0;
    virtual void OnShareSuccess() = 0;
    virtual void OnShareFail(const OptionalText& errorInfoStr) = 0;
    /// The answer to an extension call for which no callback is registered.
    virtual void OnZRGenericCallBack(int code, const std::string& methodName,
                                     const std::string& result) = 0;
    virtual void OnDoFreshQuestionnaire(const OptionalText& questionnaireName) = 0;
    virtual void OnDoFinishQuestionnaire(const OptionalText& giftInfo) = 0;
    virtual void OnGetBindInfoByUid(int code, const OptionalText& msg) = 0;
    virtual void OnGetBindInfoByMobile(int code, const OptionalText& msg) = 0;
    virtual void OnRequestPermissionSuccess(const OptionalText& permissionName) = 0;
    virtual void OnRequestPermissionFail(int code, const std::string& permissionName) = 0;
    /// `result` is an object, or null for none.
    virtual void OnAnnounceResult(int code, const OptionalText& msg, const base::Json& result) = 0;
    virtual void OnProductsInfo(int code, const OptionalText& msg,
                                const std::vector<ProductInfo>& result) = 0;

    /// A window of the SDK has opened over the game.
    virtual void OnAddMask() = 0;
    virtual void OnRemoveMask() = 0;
    virtual void OnHeadsetAvailable(bool isAvailable) = 0;
    virtual void OnGetAccountBehaviorSuccess(const OptionalText& jsonData) = 0;
    virtual void OnGetAccountBehaviorFail(int code, const std::string& msg) = 0;
};

}  // namespace platform_sdk

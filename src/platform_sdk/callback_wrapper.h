#pragma once

#include <map>
#include <string>

#include "platform_sdk/callback.h"
#include "platform_sdk/component_singleton.h"
#include "platform_sdk/types.h"

namespace platform_sdk {

/// The receiver of the back ends' results. Each comes as one text, in a named message from the
/// platform side or in a direct call, and is parsed into a call of the game's ICallback. A text
/// that does not parse throws, and nothing reaches the game.
class CallbackWrapper final : public ComponentSingleton<CallbackWrapper> {
public:
    /// The platform side addresses its messages to the node of this name.
    static constexpr const char* NodeName = "ZRSDKCallbackWrapper";

    static void Describe(engine::TypeInfo<CallbackWrapper>& type);

    /// Creates the receiver, on a persistent node, unless it exists.
    static void SetCallback(ICallback* callback);
    void AddZRMethodCallback(const std::string& methodName, CallZRMethodCallback callback);

    void OnInitSuccess(const OptionalText& text = {});
    void OnInitFail(const OptionalText& text);
    void OnLoginSuccess(const OptionalText& text);
    void OnLoginFail(const OptionalText& text);
    void OnLoginCancel();
    void OnLogoutSuccess(const OptionalText& text = {});
    void OnLogoutFail(const OptionalText& text);
    void OnPaySuccess(const OptionalText& text);
    void OnPayFail(const OptionalText& text);
    void OnPayCancel(const OptionalText& text);
    void OnPayOthers(const OptionalText& text);
    void OnPayProgress(const OptionalText& text);
    void OnExit(const OptionalText& text = {});
    void OnNoChannelExit(const OptionalText& text = {});
    void OnExchangeGiftCodeSuccess(const OptionalText& text = {});
    void OnExchangeGiftCodeFail(const OptionalText& text);
    void OnSendBindCaptchaSuccess(const OptionalText& text = {});
    void OnSendBindCaptchaFail(const OptionalText& text);
    void OnBindMobileSuccess(const OptionalText& text = {});
    void OnBindMobileFail(const OptionalText& text);
    void OnShareSuccess(const OptionalText& text = {});
    void OnShareFail(const OptionalText& text);
    void OnZRGenericCallBack(const OptionalText& text);
    void OnDoFreshQuestionnaire(const OptionalText& text);
    void OnDoFinishQuestionnaire(const OptionalText& text);
    void OnGetBindInfoByUid(const OptionalText& text);
    void OnGetBindInfoByMobile(const OptionalText& text);
    void OnRequestPermissionSuccess(const OptionalText& text);
    void OnRequestPermissionFail(const OptionalText& text);
    void OnAnnounceResult(const OptionalText& text);
    void OnProductsInfo(const OptionalText& text);
    void OnAddMask();
    void OnRemoveMask();
    void OnHeadsetAvailable(const OptionalText& text);
    void OnGetAccountBehaviorSuccess(const OptionalText& text);
    void OnGetAccountBehaviorFail(const OptionalText& text);

private:
    ICallback& Game() const;

    ICallback* gameCallback = nullptr;
    std::map<std::string, CallZRMethodCallback> m_ZRMethodCallbackDict;
};

}  // namespace platform_sdk

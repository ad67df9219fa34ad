#pragma once

#include <string>
#include <vector>

#include "platform_sdk/callback.h"
#include "platform_sdk/singleton.h"

namespace shell {

/// What the game does with the platform SDK's results, and what it knows of the sales channels.
class ZRSDKCallbackImpl final : public platform_sdk::Singleton<ZRSDKCallbackImpl>,
                                public platform_sdk::ICallback {
public:
    using OptionalText = platform_sdk::OptionalText;
    using PayResult = platform_sdk::PayResult;

    bool CanSwitchAccount() const;
    bool CanDeleteAccount() const { return false; }
    /// The channel leaves the play-time rules to the game.
    bool SupportLocalAntiAddiction() const;

    /// Asks the service to verify the session.
    void CallZRMethod(const OptionalText& authInfo,
                      const platform_sdk::CallZRMethodCallback& methodCallback);
    /// The same, with the answer going to OnCallBack.
    void VerifySession(const OptionalText& authInfo);
    void OnCallBack(int code, const std::string& result);

    void OnInitSuccess() override;
    void OnInitFail(int code, const OptionalText& msg, const OptionalText& channelCode) override;
    void OnLoginSuccess(const OptionalText& authInfo) override;
    void OnLoginFail(int code, const OptionalText& msg, const OptionalText& channelCode) override;
    void OnLoginCancel() override;
    void OnExit() override;
    void OnNoChannelExit() override;
    void OnZRGenericCallBack(int code, const std::string& methodName,
                             const std::string& result) override;

    // The game never asks for these, so one that arrives is an error.
    void OnExchangeGiftCodeSuccess() override { NotImplemented(); }
    void OnExchangeGiftCodeFail(int, const std::string&) override { NotImplemented(); }
    void OnSendBindCaptchaSuccess() override { NotImplemented(); }
    void OnSendBindCaptchaFail(int, const std::string&) override { NotImplemented(); }
    void OnBindMobileSuccess() override { NotImplemented(); }
    void OnBindMobileFail(int, const std::string&) override { NotImplemented(); }
    void OnShareSuccess() override { NotImplemented(); }

    // These need nothing of the game.
    void OnLogoutSuccess() override {}
    void OnLogoutFail(int, const OptionalText&) override {}
    void OnPaySuccess(const PayResult&) override {}
    void OnPayFail(const PayResult&) override {}
    void OnPayCancel(const PayResult&) override {}
    void OnPayOthers(const PayResult&) override {}
    void OnPayProgress(const PayResult&) override {}
    void OnShareFail(const OptionalText&) override {}
    void OnDoFreshQuestionnaire(const OptionalText&) override {}
    void OnDoFinishQuestionnaire(const OptionalText&) override {}
    void OnGetBindInfoByUid(int, const OptionalText&) override {}
    void OnGetBindInfoByMobile(int, const OptionalText&) override {}
    void OnRequestPermissionSuccess(const OptionalText&) override {}
    void OnRequestPermissionFail(int, const std::string&) override {}
    void OnAnnounceResult(int, const OptionalText&, const base::Json&) override {}
    void OnProductsInfo(int, const OptionalText&,
                        const std::vector<platform_sdk::ProductInfo>&) override {}
    void OnAddMask() override {}
    void OnRemoveMask() override {}
    void OnHeadsetAvailable(bool) override {}
    void OnGetAccountBehaviorSuccess(const OptionalText&) override {}
    void OnGetAccountBehaviorFail(int, const std::string&) override {}

    std::vector<std::string> NoSwitchAccountChannel{"wegame", "steam", "huawei"};
    std::vector<std::string> SupportLocalAntiAddtictionSet{"pelorin"};
    /// The game was started from the maker's launcher.
    bool IsTOVLancher = false;

private:
    [[noreturn]] static void NotImplemented();
};

}  // namespace shell

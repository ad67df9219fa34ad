#include "platform_sdk/desktop/channels/pelorin_adapter.h"

#include "base/text.h"
#include "platform_sdk/desktop/channels/account_type.h"
#include "platform_sdk/desktop/channels/vt_callback_impl.h"
#include "platform_sdk/desktop/config/channel_config_manager.h"
#include "platform_sdk/zr_log.h"

namespace platform_sdk {

void PelorinAdapter::Init() {
    androidPlanId = ChannelConfig().GetZrPlanId();
    PassportAdapter::Init();
}

void PelorinAdapter::Login(const Options& options) {
    ZRLog::Info("PELORINAdapter login");
    const bool wantsIos =
        base::EqualsIgnoreCase(TextOrNone(options["platform"]).value_or(""), "ios");
    if (wantsIos != currentIsiOSlogin) {
        InitPassport(wantsIos);
        SwitchChannelToAccountType(wantsIos, androidPlanId);
        currentIsiOSlogin = wantsIos;
    }
    PassportAdapter::Login(options);
}

void PelorinAdapter::FollowAccountType(bool isIosLogin) {
    if (isIosLogin) {
        VTCallbackImpl::Instance().SwitchIosLogin();
    } else {
        VTCallbackImpl::Instance().SwitchAndroidLogin();
    }
}

void Pc_pelorinAdapter::Login(const Options& options) {
    ZRLog::Info("Pc_pelorinAdapter login");
    PassportAdapter::Login(options);
}

}  // namespace platform_sdk

#include "platform_sdk/desktop/channels/account_type.h"

#include "platform_sdk/desktop/config/built_in_config.h"
#include "platform_sdk/desktop/config/channel_config_manager.h"
#include "platform_sdk/desktop/reports/narwen_sdk_adapter.h"

namespace platform_sdk {
namespace {

constexpr const char* ANDROID_CHANNEL_ID = MakerChannel::PELORIN_CHANNEL;
constexpr const char* IOS_CHANNEL_ID = MakerChannel::IOS_PELORIN_CHANNEL;

}  // namespace

void SwitchChannelToAccountType(bool isIos, const std::string& androidPlanId) {
    ChannelConfig().Set(ChannelConfigManager::KEY_ZRCHANNEL_ID,
                        isIos ? IOS_CHANNEL_ID : ANDROID_CHANNEL_ID);
    ChannelConfig().Set(ChannelConfigManager::KEY_ZRPLAN_ID,
                        isIos ? ZRVTConfig::Instance().iosPlanId : androidPlanId);
    NarwenSdkAdapter::Instance().Init();
}

}  // namespace platform_sdk

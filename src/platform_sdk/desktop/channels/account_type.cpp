#include "platform_sdk/desktop/channels/account_type.h"

#include "platform_sdk/desktop/config/built_in_config.h"
#include "platform_sdk/desktop/config/channel_config_manager.h"
#include "platform_sdk/desktop/reports/narwen_sdk_adapter.h"

namespace platform_sdk {

void SwitchChannelToAccountType(bool isIos, const std::string& androidPlanId) {
    ChannelConfig().Set(ChannelConfigManager::KEY_ZRCHANNEL_ID,
                        isIos ? MakerChannel::IOS_PELORIN_CHANNEL : MakerChannel::PELORIN_CHANNEL);
    ChannelConfig().Set(ChannelConfigManager::KEY_ZRPLAN_ID,
                        isIos ? ZRVTConfig::Instance().iosPlanId : androidPlanId);
    NarwenSdkAdapter::Instance().Init();
}

}  // namespace platform_sdk

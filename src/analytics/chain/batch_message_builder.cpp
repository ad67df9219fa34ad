#include "analytics/chain/batch_message_builder.h"

#include "analytics/chain/message_sender.h"
#include "analytics/narwen_sdk.h"
#include "base/guid.h"

namespace analytics {

base::Json BatchMessageBuilder::BuildBatchMessage(base::Json::Items msgs) {
    if (header.IsNull()) {
        initMessageHeader();
    }
    header.Set("batchDataId", base::NewGuid());
    header.Set("batchTimestamp", Timestamp(config.Env->host.clock));

    base::Json batch;
    batch.Set("head", header).Set("content", base::Json::Array(std::move(msgs)));
    return batch;
}

void BatchMessageBuilder::initMessageHeader() {
    const NarwenSDKEnvironment& env = *config.Env;
    const Text deviceId = env.DeviceId();
    header = AttributeMap::Object({
        {"datasource", "client"},
        {"msgVersion", "4.0"},
        {"zrDataVersion", "1.0.11"},
        {"programLanguage", "cpp"},
        {"narwenSDKVersion", NarwenSDK::Version},
        {"appId", config.AppId},
        {"qxAppId", config.qxAppId.value_or("")},
        {"appVersion", config.AppVersion},
        {"channel", config.Channel},
        {"ZrAdChannelId", config.ZrAdChannelId.value_or("")},
        {"deviceId", deviceId},
        {"os", env.OS},
        {"platform", env.OS},
        {"deviceBrand", config.DeviceType},
        {"deviceModel", config.DeviceModel},
        {"network", config.NetWork},
        {"deviceScreen", config.DeviceScreen},
        {"clientIp", config.ClientIp},
        {"CPU", config.CPU},
        {"memory", config.Memory},
        {"osversion", config.OsVersion},
    });
    PutAll(header, env.Attributes());
}

}  // namespace analytics

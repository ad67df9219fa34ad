#pragma once

#include <memory>

#include "analytics/narwen_sdk_environment.h"

namespace analytics {

/// The client's settings and the device facts for the batch header. The client's workers read it
/// without a lock, so it is filled in before it is handed over.
class NarwenSDKConfig {
public:
    /// Takes the device facts and the data service's address from the environment's host.
    explicit NarwenSDKConfig(std::shared_ptr<const NarwenSDKEnvironment> env);

    /// The last IPv4 address that the system lists, or "".
    std::string getClientIp() const;
    /// The folder of unsent batches. Throws without an app id or a work folder.
    std::filesystem::path MessageStoreDir() const;

    const std::shared_ptr<const NarwenSDKEnvironment> Env;

    Text AppId;
    Text qxAppId;
    Text AppVersion;
    Text Channel;
    Text ZrAdChannelId;
    std::string DataUrl;

    std::int32_t BatchSize = 50;
    std::int32_t SendIntervalSeconds = 10;
    std::int32_t CheckIsQuietIntervalSeconds = 1;
    std::int32_t CheckSendIntervalSeconds = 1;
    std::int32_t MaxMsgCountInBuffer = 10000;
    std::int32_t MaxMsgCountInFile = 10000;
    std::int32_t HttpTimeoutSeconds = 3;

    Text DeviceType;
    Text DeviceModel;
    Text DeviceScreen;
    Text ClientIp;
    Text CPU;
    Text Memory;
    Text OsVersion;
    Text NetWork;
};

}  // namespace analytics

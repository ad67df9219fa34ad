#pragma once

#include <functional>
#include <string>

#include "analytics/uuid_dll_for_plexa_c.h"
#include "base/clock.h"
#include "base/device_facts.h"
#include "base/files.h"

namespace analytics {

/// What the program lends the analytics client. The references must last until NSDK::Shutdown.
struct Host {
    /// Stamps the messages and paces the workers.
    const base::Clock& clock;
    base::DeviceFacts device;
    /// From the deployment: the default of NarwenSDKConfig::DataUrl, and the salt of the key.
    std::string dataUrl;
    std::string salt;

    std::function<std::int32_t(char* buffer)> nativeDeviceId = UUIDDLLForPlexaC::getSimpleUUid;
    base::FileCalls& fileCalls = base::FileCalls::System();
};

}  // namespace analytics

#pragma once

#include <filesystem>

#include "analytics/base_info.h"
#include "analytics/host.h"

namespace analytics {

/// Where the client runs and keeps its files. Its own attributes go into every batch's header.
class NarwenSDKEnvironment : public BaseInfo {
public:
    NarwenSDKEnvironment(std::filesystem::path workDir, std::string os, Host host);

    /// The folder of the device id and of the unsent batches. Throws without a work folder.
    std::filesystem::path ClientDir() const;

    /// The id in "deviceid.txt", which is made at the first request. A file that cannot be read,
    /// or is too long to be an id, is set aside and replaced. Nothing when no id can be stored.
    /// Safe on any thread.
    Text GetDeviceId() const;
    Text DeviceId() const { return GetDeviceId(); }

    const std::filesystem::path WorkDir;
    const std::string OS;
    const Host host;

private:
    Text ReadDeviceId() const;

    mutable Text deviceId;
};

}  // namespace analytics

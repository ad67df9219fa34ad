#include "analytics/narwen_sdk_environment.h"

#include <mutex>

#include "analytics/log.h"
#include "analytics/whole_file.h"
#include "base/guid.h"
#include "base/text.h"

namespace analytics {

NarwenSDKEnvironment::NarwenSDKEnvironment(std::filesystem::path workDir, std::string os, Host host)
    : WorkDir(std::move(workDir)), OS(std::move(os)), host(std::move(host)) {}

std::filesystem::path NarwenSDKEnvironment::ClientDir() const {
    if (WorkDir.empty()) {
        throw std::invalid_argument("there is no work folder");
    }
    return WorkDir / "narwensdk-cs";
}

Text NarwenSDKEnvironment::GetDeviceId() const {
    // One lock for all environments: after a reset, two of them may be about to make the one file.
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    if (!deviceId) {
        deviceId = ReadDeviceId();
    }
    return deviceId;
}

Text NarwenSDKEnvironment::ReadDeviceId() const {
    const std::filesystem::path path = ClientDir() / "deviceid.txt";
    if (const auto content = base::ReadFile(path, host.fileCalls)) {
        return base::SanitizeUtf8(base::WithoutByteOrderMark(*content));
    }
    const std::string id = base::NewGuid();
    const bool stored = LogFailure("NarwenSDKEnvironment.ReadDeviceId()",
                                   [&] { WriteWholeFile(path, id, WorkDir, host.fileCalls); });
    return stored ? Text(id) : std::nullopt;
}

}  // namespace analytics

#include "analytics/narwen_sdk_environment.h"

#include <mutex>

#include "analytics/log.h"
#include "analytics/whole_file.h"
#include "base/guid.h"
#include "base/text.h"

namespace analytics {
namespace {

/// A GUID has 36 characters; a file far longer than that is no id, and would swell every header.
constexpr std::size_t MaxDeviceIdSize = 1024;

}  // namespace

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
    try {
        if (const auto content = base::ReadFile(path, host.fileCalls, MaxDeviceIdSize)) {
            return base::SanitizeUtf8(base::WithoutByteOrderMark(*content));
        }
    } catch (const base::FileError& error) {
        // The id names nothing that a player would miss, and everything that reports or logs in
        // waits for it: a new one is better than none.
        Log::Warn("NarwenSDKEnvironment.ReadDeviceId()", error.what());
        LogFailure("NarwenSDKEnvironment.ReadDeviceId()",
                   [&] { base::SetAside(path, host.fileCalls); });
    }
    const std::string id = base::NewGuid();
    const bool stored = LogFailure("NarwenSDKEnvironment.ReadDeviceId()",
                                   [&] { WriteWholeFile(path, id, WorkDir, host.fileCalls); });
    return stored ? Text(id) : std::nullopt;
}

}  // namespace analytics

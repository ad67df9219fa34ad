#include "analytics/narwen_sdk_config.h"

#include <fmt/format.h>

namespace analytics {

namespace {

constexpr const char* unknown = "unkown";  // as the server spells it

std::string ScreenText(const std::vector<base::ScreenResolution>& resolutions) {
    if (resolutions.empty()) {
        return unknown;
    }
    return fmt::format("{}x{}", resolutions.front().width, resolutions.front().height);
}

std::string NetworkText(base::Reachability reachability) {
    switch (reachability) {
        case base::Reachability::CarrierData:
            return "4G";
        case base::Reachability::LocalArea:
            return "wifi";
        case base::Reachability::NotReachable:
            return "disconnect";
    }
    return unknown;
}

}  // namespace

NarwenSDKConfig::NarwenSDKConfig(std::shared_ptr<const NarwenSDKEnvironment> env)
    : Env(std::move(env)) {
    if (!Env) {
        throw std::invalid_argument("there is no environment");
    }
    const base::DeviceFacts& device = Env->host.device;
    DataUrl = Env->host.dataUrl;
    DeviceType = base::DeviceKindName(device.kind);
    DeviceModel = device.model;
    DeviceScreen = ScreenText(device.resolutions);
    ClientIp = getClientIp();
    CPU = fmt::format("{}({}核)", device.processorType, device.processorCount);
    Memory = fmt::format("{}M", device.memoryMegabytes);
    OsVersion = device.operatingSystem;
    NetWork = NetworkText(device.reachability);
}

std::string NarwenSDKConfig::getClientIp() const {
    const auto& addresses = Env->host.device.ipv4Addresses;
    return addresses.empty() ? "" : addresses.back();
}

std::filesystem::path NarwenSDKConfig::MessageStoreDir() const {
    // An empty id would name the client's own folder, and "deviceid.txt" would pass for a batch.
    if (IsEmpty(AppId)) {
        throw std::invalid_argument("there is no AppId");
    }
    // The id comes from a configuration file: it may name one folder, but lead nowhere else.
    const std::filesystem::path name(*AppId);
    if (name != name.filename() || name == "." || name == ".." ||
        AppId->find('\0') != std::string::npos) {
        throw std::invalid_argument(fmt::format("the AppId \"{}\" cannot name a folder", *AppId));
    }
    return Env->ClientDir() / name;
}

}  // namespace analytics

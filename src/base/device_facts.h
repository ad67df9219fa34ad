#pragma once

#include <string>
#include <vector>

namespace base {

enum class DeviceKind { Unknown, Handheld, Console, Desktop };
enum class Reachability { NotReachable, CarrierData, LocalArea };

struct ScreenResolution {
    int width = 0;
    int height = 0;
};

/// What the program knows about the machine it runs on. A plain record, so tests can make one up.
struct DeviceFacts {
    std::string uniqueId;  // 40 hexadecimal digits, the same from run to run
    DeviceKind kind = DeviceKind::Unknown;
    std::string model;
    std::string operatingSystem;
    std::string processorType;
    int processorCount = 0;
    int memoryMegabytes = 0;
    std::string language;  // as in "en_GB"; empty when the user has chosen none
    Reachability reachability = Reachability::NotReachable;
    std::vector<std::string> ipv4Addresses;  // in the system's order, loopback included
    /// The display's full-screen modes. Whoever owns the display fills them in.
    std::vector<ScreenResolution> resolutions;
};

/// Asks the system, without touching the network. What it does not tell stays at its default.
DeviceFacts ReadDeviceFacts();

/// "Unknown", "Handheld", "Console" or "Desktop".
std::string DeviceKindName(DeviceKind kind);

}  // namespace base

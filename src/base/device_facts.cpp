/*
 * Collects a description of the Linux machine from system files, system calls and the environment.
 * ReadDeviceFacts calls uname first, because its answers stand in wherever a file is missing or
 * lacks the field, then fills one DeviceFacts record through the helpers. A source that cannot be
 * read leads to a fallback or an empty value instead of an error.
 */
#include "base/device_facts.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string_view>

#include "base/crypto.h"
#include "base/encoding.h"

namespace base {
namespace {

/// What follows `key` on the first line that starts with it, without separators and quotes.
std::string ReadField(const char* path, std::string_view key = "") {
    constexpr std::string_view dressing = " \t:=\"";
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(key)) {
            // With nothing but separators after the key, the search gives npos and the whole line
            // is erased; the next step then computes npos + 1, which is 0, and works on an empty
            // line.
            line.erase(0, line.find_first_not_of(dressing, key.size()));
            line.erase(line.find_last_not_of(dressing) + 1);
            return line;
        }
    }
    return "";
}

std::string OrElse(std::string text, std::string_view fallback) {
    return text.empty() ? std::string(fallback) : text;
}

std::string UniqueId(const utsname& system) {
    // The machine id is confidential: only a digest that is tied to this game may leave.
    const std::string machine = OrElse(ReadField("/etc/machine-id"), system.nodename);
    // The 20-byte digest becomes 40 hexadecimal digits. Changing the text "emberline" or the
    // fallback to the host name would give existing machines a new id.
    return ToHex(HmacSha1(machine, "emberline"));
}

std::string Language() {
    // The order is that of POSIX: the first variable that is set and not empty decides. LC_ALL=C
    // therefore gives an empty language even when LANG names one.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) {
            const std::string_view locale = value;
            // Cuts off encoding and variant: "en_GB.UTF-8" becomes "en_GB", and "C.UTF-8" becomes
            // "C", which counts as no choice.
            const std::string_view language = locale.substr(0, locale.find_first_of(".@"));
            return language == "C" || language == "POSIX" ? "" : std::string(language);
        }
    }
    return "";
}

void ReadNetwork(DeviceFacts& facts) {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        return;
    }
    // The list has an entry for each address, so one interface can appear several times, and an
    // entry may have no address at all.
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        if (family == AF_INET) {
            char text[INET_ADDRSTRLEN];
            const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
            facts.ipv4Addresses.emplace_back(
                inet_ntop(AF_INET, &address->sin_addr, text, sizeof text));
        }
        const bool leadsOut = (family == AF_INET || family == AF_INET6) &&
                              (entry->ifa_flags & IFF_RUNNING) &&
                              !(entry->ifa_flags & IFF_LOOPBACK);
        // A local network outranks mobile broadband whatever the order: "wwan0" followed by "eth0"
        // goes from CarrierData to LocalArea, and the reverse order stays at LocalArea.
        if (leadsOut && facts.reachability != Reachability::LocalArea) {
            // The kernel names mobile broadband interfaces "ww...".
            const bool mobile = std::string_view(entry->ifa_name).starts_with("ww");
            facts.reachability = mobile ? Reachability::CarrierData : Reachability::LocalArea;
        }
    }
    // The entries and the names in them belong to this list, so it is freed only after the loop;
    // the addresses were copied into strings.
    freeifaddrs(interfaces);
}

}  // namespace

DeviceFacts ReadDeviceFacts() {
    utsname system{};
    uname(&system);

    DeviceFacts facts;
    facts.uniqueId = UniqueId(system);
    facts.kind = DeviceKind::Desktop;
    facts.model = OrElse(ReadField("/sys/class/dmi/id/product_name"), "PC");
    facts.operatingSystem =
        fmt::format("{} {} {}", OrElse(ReadField("/etc/os-release", "PRETTY_NAME"), system.sysname),
                    system.release, system.machine);
    facts.processorType = OrElse(ReadField("/proc/cpuinfo", "model name"), system.machine);
    facts.processorCount = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
    // The product is taken before the shift: 4194304 pages of 4096 bytes give 16384 megabytes. The
    // cast to int comes last, since the number of bytes would not fit.
    facts.memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
    facts.language = Language();
    ReadNetwork(facts);
    return facts;
}

std::string DeviceKindName(DeviceKind kind) {
    // Without a default label, compilers can warn when a new kind is not handled here. A value
    // outside the enumeration also ends at "Unknown".
    switch (kind) {
        case DeviceKind::Handheld:
            return "Handheld";
        case DeviceKind::Console:
            return "Console";
        case DeviceKind::Desktop:
            return "Desktop";
        case DeviceKind::Unknown:
            break;
    }
    return "Unknown";
}

}  // namespace base

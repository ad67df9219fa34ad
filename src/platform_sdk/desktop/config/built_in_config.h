#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform_sdk/singleton.h"

namespace platform_sdk {

/// The channel settings of a build that has no properties file. Addresses and the key come from
/// the deployment.
struct ZRSDKConfig final : Singleton<ZRSDKConfig> {
    using Entries = std::vector<std::pair<std::string, std::string>>;

    ZRSDKConfig();

    bool IsSandBox() const;
    /// Every field under its own name.
    Entries Defaults() const;
    /// What a sandbox build uses instead, whatever the properties file says.
    static Entries SandboxValues();

    std::string ZrApiVersion = "3.0.4";
    std::string SandBoxEnable = "False";
    std::string ZrChannelId = "pelorin";
    std::string ZrProductId = "6458";
    std::string ZrPlanId = "8426";
    std::string ZrAppKey;
    std::string ZrRechargeUrl;
    std::string ZrAppId = "111111644";
    std::string ZrAuthUrl;
    std::string ZrQrCodeUrl;
    std::string ZrDataUrl;
    std::string ZrActivityUrl;
    std::string ZrMonitorUrl;
    std::string ZrAdChannelId;
};

/// What the channel adapters hand to the passport client.
struct ZRVTConfig final : Singleton<ZRVTConfig> {
    ZRVTConfig();

    /// The passport server that `sdk_env` names, or "". Throws unless that reads as an object.
    std::string ServerUrl() const;

    std::string appId = "10143";
    std::string appKey;
    std::string sdk_env;  // JSON, but in single quotes
    std::string iosAppId = "1024appid_ios";
    std::string iosAppKey;
    std::string iosPlanId = "5404";
};

}  // namespace platform_sdk

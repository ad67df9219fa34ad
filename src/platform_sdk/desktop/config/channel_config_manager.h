#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform_sdk/singleton.h"
#include "platform_sdk/types.h"

namespace platform_sdk {

/// The ids of the maker's own channels, on which the passport logs the player in.
struct MakerChannel {
    static constexpr const char* PELORIN_CHANNEL = "pelorin";
    static constexpr const char* IOS_PELORIN_CHANNEL = "ios_pelorinApple";
    static constexpr const char* PC_PELORIN_CHANNEL = "pc_pelorin";

    static bool Includes(std::string_view id) {
        return id == PELORIN_CHANNEL || id == IOS_PELORIN_CHANNEL || id == PC_PELORIN_CHANNEL;
    }
};

/// The desktop back end's settings: the channel, the app's ids and key, the services' addresses.
class ChannelConfigManager final : public Singleton<ChannelConfigManager> {
public:
    static constexpr const char* KEY_ZRCHANNEL_ID = "ZrChannelId";
    static constexpr const char* KEY_ZRPLAN_ID = "ZrPlanId";
    static constexpr const char* SandboxChannel = "zrtest";

    /// Reads "StreamingAssets/sdk_config.properties" or, without it, the built-in defaults.
    /// Throws when the file cannot be read or has a key twice.
    void Init();

    /// "" when the key is absent.
    std::string Get(const std::string& key) const;
    void Set(const std::string& key, const std::string& value);
    /// Throws at an entry whose value is null.
    void SetConfigProperties(const Options& properties);
    bool ContainsKey(const std::string& key) const;
    void Remove(const std::string& key);
    const TextMap& ChannelConfigDictionary() const { return m_ChannelConfigDictionary; }

    std::string GetChannelId() const { return Get(KEY_ZRCHANNEL_ID); }
    std::string GetProductId() const { return Get("ZrProductId"); }
    std::string GetZrPlanId() const { return Get(KEY_ZRPLAN_ID); }
    std::string GetZrAppId() const { return Get("ZrAppId"); }
    std::string GetZrAppKey() const { return Get("ZrAppKey"); }
    std::string GetZrAuthUrl() const { return Get("ZrAuthUrl"); }
    std::string GetZrActivityUrl() const { return Get("ZrActivityUrl"); }
    std::string GetZrRechargeUrl() const { return Get("ZrRechargeUrl"); }
    std::string GetCpsChannelId() const { return Get("adChannelId"); }
    bool IsSanBoxChannel() const { return GetChannelId() == SandboxChannel; }

private:
    TextMap m_ChannelConfigDictionary;
};

/// Short for ChannelConfigManager::Instance(), which nearly every request needs.
inline ChannelConfigManager& ChannelConfig() {
    return ChannelConfigManager::Instance();
}

}  // namespace platform_sdk

#include "platform_sdk/desktop/config/channel_config_manager.h"

#include "engine/scene/resources.h"
#include "platform_sdk/desktop/config/built_in_config.h"
#include "platform_sdk/desktop/config/properties_file.h"

namespace platform_sdk {

void ChannelConfigManager::Init() {
    const ZRSDKConfig& builtIn = ZRSDKConfig::Instance();
    const auto file =
        engine::The<engine::Resources>().Find("StreamingAssets/sdk_config", ".properties");
    if (file) {
        ReadProperties(file->ReadBytes(), m_ChannelConfigDictionary);
    } else {
        for (const auto& entry : builtIn.Defaults()) {
            m_ChannelConfigDictionary.insert(entry);
        }
    }

    if (builtIn.IsSandBox()) {
        for (const auto& [key, value] : ZRSDKConfig::SandboxValues()) {
            Set(key, value);
        }
    }
}

std::string ChannelConfigManager::Get(const std::string& key) const {
    const auto found = m_ChannelConfigDictionary.find(key);
    return found == m_ChannelConfigDictionary.end() ? "" : found->second;
}

void ChannelConfigManager::Set(const std::string& key, const std::string& value) {
    m_ChannelConfigDictionary[key] = value;
}

void ChannelConfigManager::SetConfigProperties(const Options& properties) {
    for (const auto& [key, value] : properties.AsObject()) {
        Set(key, value.ToText());
    }
}

bool ChannelConfigManager::ContainsKey(const std::string& key) const {
    return m_ChannelConfigDictionary.contains(key);
}

void ChannelConfigManager::Remove(const std::string& key) {
    m_ChannelConfigDictionary.erase(key);
}

}  // namespace platform_sdk

#include "platform_sdk/desktop/channels/channel_adapter_manager.h"

#include <fmt/format.h>

#include "base/text.h"
#include "platform_sdk/desktop/channels/pelorin_adapter.h"
#include "platform_sdk/desktop/class_registry.h"
#include "platform_sdk/zr_log.h"

namespace platform_sdk {

using Adapters = ClassRegistry<IChannelAdapter>;

ChannelAdapterManager::ChannelAdapterManager() {
    Adapters& adapters = Adapters::Instance();
    adapters.Add("ZRSDK3.PelorinAdapter", [] { return std::make_unique<PelorinAdapter>(); });
    adapters.Add("ZRSDK3.Pc_pelorinAdapter", [] { return std::make_unique<Pc_pelorinAdapter>(); });
}

std::unique_ptr<IChannelAdapter> ChannelAdapterManager::GetChannelAdapter(
    std::string_view key) const {
    const std::string className =
        "ZRSDK3." + base::ToUpper(key.substr(0, 1)) + base::ToLower(key.substr(1)) + "Adapter";
    try {
        return Adapters::Instance().Create(className);
    } catch (const std::exception&) {
        ZRLog::Warning(fmt::format(
            "获取{0}适配器失败，请检查是否已导入{1}相关SDK,如需使用沙箱模式，请添加宏定义 "
            "ZRSDK_SANDBOX",
            className, key));
        return nullptr;
    }
}

}  // namespace platform_sdk

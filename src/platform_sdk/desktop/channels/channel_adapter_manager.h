#pragma once

#include <memory>
#include <string_view>

#include "platform_sdk/desktop/channels/channel_adapter.h"
#include "platform_sdk/singleton.h"

namespace platform_sdk {

/// Finds a channel's adapter in the ClassRegistry, to which it adds the maker's own two.
class ChannelAdapterManager final : public Singleton<ChannelAdapterManager> {
public:
    ChannelAdapterManager();

    /// "pelorin" gives the class "ZRSDK3.PelorinAdapter". Warns and gives none without one.
    std::unique_ptr<IChannelAdapter> GetChannelAdapter(std::string_view key) const;
};

}  // namespace platform_sdk

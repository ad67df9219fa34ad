#pragma once

#include <string>
#include <string_view>

#include "platform_sdk/singleton.h"
#include "platform_sdk/types.h"

namespace platform_sdk {

/// Reads what a sales channel puts into its results.
class ChannelUtils final : public Singleton<ChannelUtils> {
public:
    /// Empty when it names no user. Throws unless `authInfo` is Base64 of a JSON object.
    std::string GetUidByAuthInfo(std::string_view authInfo) const;
    /// Empty when the result has no code, and absent when that is neither a text nor an integer.
    OptionalText GetChannelCode(const base::Json& retTable) const;
};

}  // namespace platform_sdk

#pragma once

#include <string>

#include "platform_sdk/singleton.h"
#include "platform_sdk/types.h"

namespace platform_sdk {

/// Builds the auth info that the game gets for a login: Base64 of a signed JSON object. What an
/// overload is not given comes from the channel configuration.
class AuthService final : public Singleton<AuthService> {
public:
    std::string GetAuthInfo(const OptionalText& token, const OptionalText& uid,
                            const OptionalText& name, const OptionalText& extData = {}) const;
    std::string GetAuthInfo(const std::string& channelId, const std::string& planId,
                            const OptionalText& token, const OptionalText& uid,
                            const OptionalText& name, const OptionalText& extData) const;
    std::string GetAuthInfo(const std::string& channelId, const std::string& planId,
                            const OptionalText& token, const OptionalText& uid,
                            const OptionalText& name, const std::string& appId,
                            const std::string& appKey, const OptionalText& extData) const;
};

}  // namespace platform_sdk

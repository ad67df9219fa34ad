#pragma once

#include "platform_sdk/singleton.h"

namespace passport {

/// Fetches the service's configuration, and gives the host its init result.
class ConfigController final : public platform_sdk::Singleton<ConfigController> {
public:
    void GetConfig() const;
};

}  // namespace passport

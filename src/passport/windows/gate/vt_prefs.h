#pragma once

#include <cstdint>

#include "platform_sdk/singleton.h"

namespace passport {

/// Remembers when the current account was last reminded of its play time at a login.
class VTPrefs final : public platform_sdk::Singleton<VTPrefs> {
public:
    static constexpr const char* SHOW_ANTI_ADDICTION_TIME = "showAntiAddictionTime";

    /// Unix milliseconds; 0 for never.
    std::int64_t GetLastShowAntiAddictionTime() const;
    /// To now.
    void SetLastShowAntiAddictionTime();
};

}  // namespace passport

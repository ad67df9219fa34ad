#pragma once

#include <string_view>

#include "platform_sdk/pay_records.h"
#include "platform_sdk/singleton.h"

namespace analytics {
class PayInfo;
class RoleInfo;
}  // namespace analytics

namespace platform_sdk {

struct RoleInfo;

/// Turns the texts that the back ends send into records, and records into those of analytics.
class TransformsEntityUtils final : public Singleton<TransformsEntityUtils> {
public:
    /// Throws unless the text is a JSON object whose "code", if any, is a 16-bit integer.
    PayResult TransJsonToPayResult(std::string_view payResultJson) const;

    // Defined by the desktop back end.
    analytics::RoleInfo TransRoleInfoToNarwenRoleInfo(const RoleInfo& roleInfo) const;
    analytics::PayInfo TransPayInfoToNarwenPayInfo(const PayInfo& payInfo) const;
};

}  // namespace platform_sdk

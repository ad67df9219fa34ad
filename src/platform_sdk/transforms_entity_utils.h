#pragma once

#include <string_view>

#include "platform_sdk/pay_records.h"
#include "platform_sdk/singleton.h"

namespace platform_sdk {

/// Turns the texts that the back ends send into records.
class TransformsEntityUtils final : public Singleton<TransformsEntityUtils> {
public:
    /// Throws unless the text is a JSON object whose "code", if any, is a 16-bit integer.
    PayResult TransJsonToPayResult(std::string_view payResultJson) const;
};

}  // namespace platform_sdk

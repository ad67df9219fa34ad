#pragma once

#include <memory>

#include "analytics/base_info.h"

namespace analytics {

/// Writes a batch as JSON text. Both workers may call it at once.
class IToJsoner {
public:
    virtual ~IToJsoner() = default;
    virtual std::string ToJson(const base::Json& obj) const = 0;
};

namespace JsonUtil {

/// Null gives no text.
Text ToJson(const base::Json& obj);

std::shared_ptr<const IToJsoner> ToJsoner();
/// Passing none brings the default back, which writes compact ASCII.
void SetToJsoner(std::shared_ptr<const IToJsoner> toJsoner);

}  // namespace JsonUtil

}  // namespace analytics

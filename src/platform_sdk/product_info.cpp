/*
 * Serializes one product through the mapper, which reads ProductInfo's JsonFields.
 */
#include "platform_sdk/product_info.h"

#include "base/json_mapper.h"

namespace platform_sdk {

std::string ProductInfo::ToJson() const {
    return base::ToJson(*this).Dump();
}

}  // namespace platform_sdk

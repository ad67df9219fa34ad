#pragma once

#include "platform_sdk/desktop/http/http_request_params.h"
#include "platform_sdk/pay_records.h"

namespace platform_sdk {

/// Who buys what, when and on which device: the common part of an order and of a pay code.
HttpRequestParams PayParams(const PayInfo& payInfo);

}  // namespace platform_sdk

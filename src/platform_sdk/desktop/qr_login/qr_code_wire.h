#pragma once

// What the requests for login codes and for pay codes have in common.

#include <functional>
#include <optional>
#include <string>

#include "base/json.h"
#include "platform_sdk/common/msg_process.h"
#include "platform_sdk/desktop/http/http_request_params.h"

namespace platform_sdk {

/// The app, the device and the time in Unix seconds.
HttpRequestParams DeviceParams();

/// A handler of network errors that shows the usual toast first.
MsgCallBack ToastAndThen(std::function<void()> onFailure);

/// The data of an answer of the QR-code service. A refusal gives nothing, and its code is logged
/// behind `refusalLine`. Throws for an answer that cannot be read.
std::optional<base::Json> DataOf(const std::string& answer, const std::string& refusalLine);

}  // namespace platform_sdk

#pragma once

#include <functional>

#include "base/http.h"
#include "engine/scene/routine.h"

namespace platform_sdk {

/// Sends a request and calls `onDone` in a later frame. Ending the routine abandons the request.
engine::Routine SteppedRequest(base::HttpRequest request,
                               std::function<void(const base::HttpResponse&)> onDone);

}  // namespace platform_sdk

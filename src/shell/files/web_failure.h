#pragma once

#include <optional>
#include <string>

#include "base/http.h"

namespace shell {

/// The error text of a request that met a network error or an error status.
inline std::optional<std::string> FailureOf(const base::HttpResponse& response) {
    if (response.IsNetworkError()) {
        return response.error;
    }
    if (response.IsHttpError()) {
        return "HTTP status " + std::to_string(response.status);
    }
    return std::nullopt;
}

}  // namespace shell

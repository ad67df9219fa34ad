#include "local_service/exchange.h"

#include "base/json.h"

namespace local_service {

Params ReadJsonFields(std::string_view text) {
    const base::Json json = base::Json::Parse(text).value_or(base::Json());
    if (!json.IsObject()) {
        return {};
    }
    Params params;
    for (const auto& [key, value] : json.AsObject()) {
        if (value.IsString()) {
            params[key] = value.AsString();
        }
    }
    return params;
}

std::string Request::Param(std::string_view key) const {
    const auto found = params.find(key);
    return found == params.end() ? "" : found->second;
}

bool Request::IsFor(std::string_view wanted) const {
    return path.starts_with(wanted) && (path.size() == wanted.size() || path[wanted.size()] == '/');
}

}  // namespace local_service

#include "passport/vt_config.h"

#include <algorithm>

#include "base/device_facts.h"
#include "base/json_mapper.h"
#include "engine/core/services.h"

namespace passport {

VTConfig& VTConfig::Instance() {
    return engine::The<VTConfig>();
}

std::string VTConfig::GetDeviceId() {
    return "PC_" + engine::The<base::DeviceFacts>().uniqueId;
}

VTConfig VTConfig::MergedWith(const base::Json& delivered) const {
    VTConfig merged;
    base::FromJson(delivered, merged);
    merged.serverUrl = serverUrl;
    merged.appId = appId;
    merged.appKey = appKey;
    merged.enableQRLogin = enableQRLogin;
    return merged;
}

bool VTConfig::OffersLogin(std::string_view type) const {
    return std::ranges::find(loginType, type) != loginType.end();
}

}  // namespace passport

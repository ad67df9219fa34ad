#include "passport/vt_log.h"

#include "base/log.h"

namespace passport {

void VTLog::Log(std::string_view text) {
    base::LogInfo("ZR_VT: {}", text);
}

void VTLog::LogWarning(std::string_view text) {
    base::LogWarning("ZR_VT: {}", text);
}

void VTLog::LogError(std::string_view text) {
    base::LogError("ZR_VT: {}", text);
}

}  // namespace passport

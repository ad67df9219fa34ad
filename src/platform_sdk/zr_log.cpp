#include "platform_sdk/zr_log.h"

#include "base/log.h"
#include "engine/core/errors.h"

namespace platform_sdk {
namespace {

constexpr std::string_view Prefix = "Plexa3D zrsdk : ";

/// An exception carries no stack trace here; its kind and message stand in for one.
std::string Trace(const std::exception& e) {
    return fmt::format("  at {}: {}", engine::TypeName(typeid(e)), e.what());
}

}  // namespace

void ZRLog::Info(std::string_view info) {
    base::LogInfo("{}{}", Prefix, info);
}

void ZRLog::Warning(std::string_view info) {
    base::LogWarning("{}{}", Prefix, info);
}

void ZRLog::Warning(std::string_view info, const std::exception& e) {
    base::LogWarning("{}{}{}", Prefix, info, Trace(e));
}

void ZRLog::Error(std::string_view info) {
    base::LogError("{}{}", Prefix, info);
}

void ZRLog::Error(std::string_view info, const std::exception& e) {
    base::LogError("{}{}{}", Prefix, info, Trace(e));
}

}  // namespace platform_sdk

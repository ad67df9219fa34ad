#pragma once

#include <exception>
#include <string_view>

namespace platform_sdk {

/// Writes to the program's log behind the platform SDK's prefix.
struct ZRLog {
    static void Info(std::string_view info);
    static void Warning(std::string_view info);
    static void Warning(std::string_view info, const std::exception& e);
    static void Error(std::string_view info);
    static void Error(std::string_view info, const std::exception& e);
};

}  // namespace platform_sdk

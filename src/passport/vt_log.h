#pragma once

#include <string_view>

namespace passport {

/// The passport client's lines in the log. Never hand it a token, password or identity-card
/// number, nor a URL or an answer that may hold one.
struct VTLog {
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
};

}  // namespace passport

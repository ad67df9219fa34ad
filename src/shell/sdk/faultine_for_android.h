#pragma once

#include <atomic>
#include <exception>
#include <list>
#include <string>
#include <string_view>

#include "base/log.h"
#include "engine/android/java.h"

namespace shell {

/// The calls into the crash reporter's Java class, and the hooks that feed it. It is a service,
/// so the hooks end with the application.
class FaultineForAndroid {
public:
    FaultineForAndroid();
    ~FaultineForAndroid();

    /// Does nothing with an empty key.
    void Init(const std::string& appKey) const;
    void AddHandler();
    void Report(const std::exception& error) const;
    /// Calls a static method. A failure is logged behind `label`.
    void Call(std::string_view method, const engine::JavaArguments& arguments,
              std::string_view label = "") const;

    std::string YourChannelId = "NA";
    std::string YourAppVersion = "NA";
    bool FlushOnlyOverWiFi = false;

private:
    [[noreturn]] static void OnTerminate();

    /// A terminate handler takes no arguments, so it finds the reporter here.
    static inline std::atomic<const FaultineForAndroid*> hooked = nullptr;

    const engine::JavaRuntime& java;
    std::list<base::LogListener> m_RegisterLog;
    std::terminate_handler earlierTerminate = nullptr;
};

}  // namespace shell

/*
 * Sends settings and exceptions to a Java class by method name, and gathers exceptions from two
 * sources: log entries of level Exception and the terminate handler. Both are hooked up by
 * AddHandler and end in the same Java method as Report. The static pointer hooked tells whether
 * the terminate hook is in place and which object serves it.
 */
#include "shell/sdk/faultine_for_android.h"

#include <cstdlib>

#include "engine/core/errors.h"
#include "engine/core/services.h"

namespace shell {
namespace {

constexpr std::string_view JavaClass = "com.vqm.faultine.Faultine";

}  // namespace

FaultineForAndroid::FaultineForAndroid() : java(engine::The<engine::JavaRuntime>()) {}

FaultineForAndroid::~FaultineForAndroid() {
    // The earlier handler is put back only if the hook is still set; otherwise there is nothing to
    // restore.
    if (hooked.exchange(nullptr) != nullptr) {
        std::set_terminate(earlierTerminate);
    }
}

void FaultineForAndroid::Init(const std::string& appKey) const {
    if (appKey.empty()) {
        return;
    }
    const engine::JavaObject& activity = java.CurrentActivity();
    Call("enableDebug", {}, "call java set debug log err:");
    // "NA" is the default and means no version was given, so none is sent. The channel id below
    // goes out even when it is "NA".
    if (YourAppVersion != "NA") {
        Call("setAppVersion", {YourAppVersion});
    }
    if (FlushOnlyOverWiFi) {
        Call("setFlushOnlyOverWiFi", {true});
    }
    Call("setChannelID", {YourChannelId});
    Call("initWithNativeHandleUserspaceSig", {&activity, appKey});
}

void FaultineForAndroid::AddHandler() {
    m_RegisterLog.emplace_back([this](base::LogLevel level, std::string_view text) {
        if (level == base::LogLevel::Exception) {
            Call("sendScriptException", {std::string(text), std::string("the log")});
        }
    });
    // Only the first call installs the handler. A second would get OnTerminate back as the earlier
    // one, and OnTerminate would then call itself.
    if (hooked.exchange(this) == nullptr) {
        earlierTerminate = std::set_terminate(OnTerminate);
    }
}

void FaultineForAndroid::Report(const std::exception& error) const {
    // An exception carries no stack trace here; its kind stands in for one.
    Call("sendScriptException", {std::string(error.what()), engine::TypeName(typeid(error))});
}

void FaultineForAndroid::Call(std::string_view method, const engine::JavaArguments& arguments,
                              std::string_view label) const {
    try {
        java.FindClass(JavaClass)->Call(method, arguments);
    } catch (const engine::JavaError& error) {
        base::LogError("{}{}", label, error.what());
    }
}

void FaultineForAndroid::OnTerminate() {
    // Taking the pointer out lets one report through. A second terminate, such as one raised while
    // reporting, finds null and aborts.
    const FaultineForAndroid* reporter = hooked.exchange(nullptr);
    if (reporter == nullptr) {
        std::abort();
    }
    try {
        // Null when terminate was called with no exception in flight; nothing is reported then.
        // Rethrowing is how the handlers below learn the type.
        if (const std::exception_ptr unhandled = std::current_exception()) {
            std::rethrow_exception(unhandled);
        }
    } catch (const std::exception& error) {
        reporter->Report(error);
    } catch (...) {
        reporter->Report(std::runtime_error("an exception of an unknown kind"));
    }
    reporter->earlierTerminate();
    // Keeps the promise of [[noreturn]] should the earlier handler come back.
    std::abort();
}

}  // namespace shell

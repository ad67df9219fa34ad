/*
 * Ties the crash reporter to the log, and starts the platform SDK with the shared callback object.
 */
#include "shell/flow/start_up.h"

#include "platform_sdk/zrsdk.h"
#include "shell/sdk/faultine.h"
#include "shell/sdk/zrsdk_callback_impl.h"

namespace shell {

void HookCrashReporter() {
    constexpr int LogLinesInReport = 500;
    Faultine::RegisterLogCallback();
    Faultine::SetLogging(LogLinesInReport);
}

std::optional<std::string> StartPlatformSdk() {
    platform_sdk::ZRSDK& sdk = platform_sdk::ZRSDK::Instance();
    sdk.Init(&ZRSDKCallbackImpl::Instance());
    // Read after Init; it may hold no value, which callers must allow for.
    std::optional<std::string> channel = sdk.GetChannelId();
    Faultine::SetChannelID(channel);
    return channel;
}

}  // namespace shell

#include "platform_sdk/desktop/channels/channel_adapter.h"

#include <fmt/format.h>

#include "platform_sdk/desktop/windows_callback_wrapper.h"
#include "platform_sdk/zr_log.h"

namespace platform_sdk {

void IChannelAdapter::Offer(const std::string& methodName, NamedOperation operation) {
    namedOperations[methodName] = std::move(operation);
}

void IChannelAdapter::CallZRMethod(const std::string& methodName, const Options& argsDict,
                                   const CallZRMethodCallback& methodCallback) {
    const auto found = namedOperations.find(methodName);
    if (found == namedOperations.end()) {
        ZRLog::Warning(fmt::format("CallZRMethod , Channel dont have {0} Funtions", methodName));
        return;
    }
    found->second(argsDict, methodCallback);
}

void IChannelAdapter::OpenUserCenter() {
    ZRLog::Warning("Channel dont have OpenUserCenter Funtions");
}

void IChannelAdapter::SwitchAccount() {
    ZRLog::Warning("Channel dont have SwitchAccount Funtions");
}

void IChannelAdapter::BindAccount(const TextMap&) {
    ZRLog::Warning("Channel dont have BindAccount Funtions");
}

void IChannelAdapter::Exit() {
    WindowsCallbackWrapper::Instance().OnNoChannelExit();
}

}  // namespace platform_sdk

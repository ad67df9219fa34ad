#include "platform_sdk/common/msg_process.h"

namespace platform_sdk {

std::string TextOf(const UserData& data) {
    if (const auto* literal = std::any_cast<const char*>(&data)) {
        return *literal;
    }
    const auto* text = std::any_cast<std::string>(&data);
    return text ? *text : "";
}

void MsgProcess::PushMsg(WinOperation operationName, MsgCallBack cb, std::string winName,
                         UserData userData) {
    if (!isDropped) {
        m_MsgQueue.Enqueue({operationName, std::move(cb), std::move(winName), std::move(userData)});
    }
}

std::optional<MsgProcess::MSG> MsgProcess::PopMsg() {
    return isDropped ? std::nullopt : m_MsgQueue.Dequeue();
}

void MsgProcess::Clear() {
    isDropped = true;
    m_MsgQueue.Clear();
}

}  // namespace platform_sdk

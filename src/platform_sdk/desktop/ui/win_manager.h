#pragma once

#include "platform_sdk/common/window_stack.h"
#include "platform_sdk/singleton.h"

namespace engine {
class Canvas;
}

namespace platform_sdk {

/// The platform SDK's windows and message queue. It tells the game when a window covers it.
class WinManager final : public WindowStack, public Singleton<WinManager> {
public:
    WinManager();

    /// Creates the SDK's persistent node, once.
    void Init();
    /// Nothing is delivered afterwards.
    void TearDown();

    /// The window opens at once, and is shown a second time at the next drain.
    void ShowUI(const std::string& winName, const UserData& data = {}) override;
    void ShowTips(std::string msg);
    void SendMsg(WinOperation operationName, MsgCallBack cb, std::string winName,
                 UserData userData) override;

    engine::Ref<engine::Canvas> LopperCanvas() const { return m_LopperCanvas; }

private:
    void Handle(const MsgProcess::MSG& message) override;
    void AfterShow(const std::string& winName, const UserData& data) override;
    void AfterClose(const std::string& winName) override;

    engine::Ref<engine::Node> m_LopperObject;
    engine::Ref<engine::Canvas> m_LopperCanvas;
    bool hadBeenInit = false;
};

}  // namespace platform_sdk

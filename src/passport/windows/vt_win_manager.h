#pragma once

#include "engine/scene/routine.h"
#include "platform_sdk/common/window_stack.h"
#include "platform_sdk/singleton.h"

namespace passport {

using platform_sdk::MsgCallBack;
using platform_sdk::UserData;
using platform_sdk::WinOperation;

/// Opens the passport's windows by name, from "Prefabs/VT<name>Panel", on a canvas that outlasts
/// the scenes, and runs its queued answers once a frame.
class VTWinManager final : public platform_sdk::WindowStack,
                           public platform_sdk::Singleton<VTWinManager> {
public:
    VTWinManager();

    /// Window operations before it are lost. Later calls do nothing.
    void Init();
    engine::Ref<engine::Node> RootCanvas() const { return m_RootCanvas; }
    /// Runs a routine on the root canvas, where neither a scene change nor a window ends it.
    engine::RoutineHandle Start(engine::Routine routine) const;

    /// Logs in with a sibling game's token, through an unseen window that takes the name "Login".
    void OpenRv8loginUI(const std::string& customParam);

    /// A tip that fades by itself.
    void ShowMessage(std::string msg) { ShowToast(std::move(msg)); }

    void SendMsg(WinOperation operationName, MsgCallBack cb, std::string winName,
                 UserData userData) override;
    /// SendMsg for a worker thread, which holds the Queue() and must not touch the manager.
    static void SendMsgTo(platform_sdk::MsgProcess* queue, WinOperation operationName,
                          MsgCallBack cb, std::string winName, UserData userData);

private:
    void AfterShow(const std::string& winName, const UserData& data) override;
    void AfterClose(const std::string& winName) override;

    engine::Ref<engine::Node> m_RootCanvas;
    bool hadBeenInit = false;
};

}  // namespace passport

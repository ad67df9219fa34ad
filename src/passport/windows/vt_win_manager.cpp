#include "passport/windows/vt_win_manager.h"

#include "base/log.h"
#include "engine/scene/template.h"
#include "passport/vt_log.h"
#include "passport/windows/password/account_login_window.h"
#include "passport/windows/timer.h"

namespace passport {
namespace {

std::string NameOf(WinOperation operation) {
    switch (operation) {
        case WinOperation::Show:
            return "Show";
        case WinOperation::Close:
            return "Close";
        case WinOperation::ShowTip:
            return "ShowTip";
        case WinOperation::CallBack:
            return "CallBack";
        default:
            return std::to_string(static_cast<int>(operation));
    }
}

}  // namespace

VTWinManager::VTWinManager()
    : WindowStack({.templatePrefix = "Prefabs/VT",
                   .toastName = "Tip",
                   .log = VTLog::Log,
                   .logError = VTLog::LogError}) {}

void VTWinManager::Init() {
    if (hadBeenInit) {
        return;
    }
    m_RootCanvas = engine::Instantiate("Prefabs/VTRootCanvas");
    m_RootCanvas->MakePersistent();
    Attach(m_RootCanvas);
    Timer::Instance().Register([this] { Drain(); });
    hadBeenInit = true;
}

engine::RoutineHandle VTWinManager::Start(engine::Routine routine) const {
    return m_RootCanvas->GetComponent<TimerDriver>()->Start(std::move(routine));
}

void VTWinManager::OpenRv8loginUI(const std::string& customParam) {
    const auto replaced = View("Login");
    const auto view = Create("Login", "Prefabs/ZR_VT_LoginPanel");
    if (!view) {
        return;
    }
    if (replaced) {
        replaced->GetNode().Destroy();
    }
    view->GetNode().GetComponent<AccountLoginWindow>()->OnRv8Show(customParam);
}

void VTWinManager::SendMsg(WinOperation operationName, MsgCallBack cb, std::string winName,
                           UserData userData) {
    SendMsgTo(Queue().get(), operationName, std::move(cb), std::move(winName), std::move(userData));
}

void VTWinManager::SendMsgTo(platform_sdk::MsgProcess* queue, WinOperation operationName,
                             MsgCallBack cb, std::string winName, UserData userData) {
    // Not the data: it may be an answer with a token in it.
    VTLog::Log("operationName == null ? " + NameOf(operationName));
    VTLog::Log(cb ? "cb = MsgCallBack" : "cb = ");
    VTLog::Log("winName =  " + winName);
    VTLog::Log(queue ? "m_MsgProcess =MsgProcess" : "m_MsgProcess =");
    if (queue != nullptr) {
        queue->PushMsg(operationName, std::move(cb), std::move(winName), std::move(userData));
    }
}

void VTWinManager::AfterShow(const std::string& winName, const UserData& data) {
    VTLog::Log("** winName = " + winName);
    if (winName != SpinnerName || data.has_value()) {
        base::LogInfo("ZROpenSdk");
    }
}

void VTWinManager::AfterClose(const std::string& winName) {
    if (winName != SpinnerName) {
        base::LogInfo("ZRCloseSdk");
    }
}

}  // namespace passport

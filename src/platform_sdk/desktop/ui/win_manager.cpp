/*
 * Runs the SDK's windows on top of WindowStack: it sets up the persistent node and canvas, and
 * tells the game when a window opens or closes. Messages sent through SendMsg wait in a queue,
 * which the Lopper drains each frame into Handle. Init must therefore come before anything that
 * relies on the queue being drained.
 */
#include "platform_sdk/desktop/ui/win_manager.h"

#include "base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "platform_sdk/desktop/ui/lopper.h"
#include "platform_sdk/desktop/windows_callback_wrapper.h"
#include "platform_sdk/zr_log.h"

namespace platform_sdk {

WinManager::WinManager()
    : WindowStack({
          .templatePrefix = "Prefabs/ZRSDK",
          .toastName = "Toast",
          .deactivatesClosed = true,
          .log = [](std::string_view line) { base::Log(base::LogLevel::Info, line); },
          .logError = [](std::string_view line) { base::Log(base::LogLevel::Error, line); },
      }) {}

void WinManager::Init() {
    if (hadBeenInit) {
        return;
    }
    m_LopperObject = engine::Instantiate("Prefabs/ZRSDKLopper");
    m_LopperCanvas = m_LopperObject->FindChild("ZRCanvas")->GetComponent<engine::Canvas>();
    m_LopperObject->MakePersistent();
    Attach(m_LopperObject);
    // The Lopper comes with the node instantiated above, so this cannot move ahead of it.
    Lopper::Instance()->Register([this] { Drain(); });
    // Set last: if a step above throws, a later call runs the whole set-up again.
    hadBeenInit = true;
}

void WinManager::TearDown() {
    // Called when the Lopper is destroyed, after which no frame would drain what still waits.
    if (Queue()) {
        Queue()->Clear();
    }
}

void WinManager::ShowUI(const std::string& winName, const UserData& data) {
    Open(winName, data);
    WindowStack::ShowUI(winName, data);
}

void WinManager::ShowTips(std::string msg) {
    // The window name stays empty, since Handle picks "Tips" for this operation.
    SendMsg(WinOperation::ShowTips, {}, "", std::move(msg));
}

void WinManager::SendMsg(WinOperation operationName, MsgCallBack cb, std::string winName,
                         UserData userData) {
    base::LogInfo("PushMsg");
    WindowStack::SendMsg(operationName, std::move(cb), std::move(winName), std::move(userData));
}

void WinManager::Handle(const MsgProcess::MSG& message) {
    if (message.OperationName == WinOperation::ShowTips) {
        Open("Tips", message.UserData);
    } else {
        WindowStack::Handle(message);
    }
}

void WinManager::AfterShow(const std::string& winName, const UserData&) {
    // The spinner is left out here and in AfterClose alike, so the game's mask calls stay paired
    // and a mere wait adds no mask.
    if (winName != SpinnerName) {
        ZRLog::Info("ZROpenSdk");
        WindowsCallbackWrapper::Instance().OnAddMask();
    }
}

void WinManager::AfterClose(const std::string& winName) {
    if (winName != SpinnerName) {
        ZRLog::Info("ZRCloseSdk");
        WindowsCallbackWrapper::Instance().OnRemoveMask();
    }
}

}  // namespace platform_sdk

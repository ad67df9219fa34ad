#include "platform_sdk/common/window_stack.h"

#include <algorithm>

#include "base/log.h"
#include "engine/scene/template.h"
#include "engine/ui/rectangle.h"
#include "platform_sdk/common/base_view.h"

namespace platform_sdk {

using engine::Ref;

void WindowStack::Attach(Ref<engine::Node> parent) {
    root = parent;
    m_MsgProcess = std::make_shared<MsgProcess>();
}

void WindowStack::ShowUI(const std::string& winName, const UserData& data) {
    if (winName.empty()) {
        return;
    }
    const bool opensOver = winName == SpinnerName || winName == "Tip" || winName == style.toastName;
    if (!opensOver && !m_LoadedWindowsList.empty()) {
        SendMsg(WinOperation::Close, {}, m_LoadedWindowsList.back(), {});
    }
    SendMsg(WinOperation::Show, {}, winName, data);
    m_LoadedWindowsList.push_back(winName);
}

void WindowStack::CloseUI(const std::string& winName) {
    if (winName.empty()) {
        return;
    }
    SendMsg(WinOperation::Close, {}, winName, {});
    const bool wasSpinner = winName == SpinnerName;
    if (const auto oldest = std::ranges::find(m_LoadedWindowsList, winName);
        oldest != m_LoadedWindowsList.end()) {
        m_LoadedWindowsList.erase(oldest);
    }
    if (!wasSpinner && !m_LoadedWindowsList.empty()) {
        SendMsg(WinOperation::Show, {}, m_LoadedWindowsList.back(), {});
    }
}

void WindowStack::CloseAllUI(const std::string& winName) {
    SendMsg(WinOperation::Close, {}, winName, {});
    m_LoadedWindowsList.clear();
}

void WindowStack::ShowToast(std::string msg) {
    SendMsg(WinOperation::ShowToast, {}, "", std::move(msg));
}

void WindowStack::SendMsg(WinOperation operationName, MsgCallBack cb, std::string winName,
                          UserData userData) {
    if (m_MsgProcess) {
        m_MsgProcess->PushMsg(operationName, std::move(cb), std::move(winName),
                              std::move(userData));
    }
}

void WindowStack::Drain() {
    while (const auto message = m_MsgProcess ? m_MsgProcess->PopMsg() : std::nullopt) {
        Handle(*message);
    }
}

void WindowStack::Handle(const MsgProcess::MSG& message) {
    switch (message.OperationName) {
        case WinOperation::Show:
            Open(message.WinName, message.UserData);
            AfterShow(message.WinName, message.UserData);
            break;
        case WinOperation::Close:
            Close(message.WinName);
            AfterClose(message.WinName);
            break;
        case WinOperation::ShowToast:
            Open(style.toastName, message.UserData);
            break;
        case WinOperation::CallBack:
            message.CbFunction(message.UserData);
            break;
        default:
            base::LogWarning("The function doesn't exist.");
    }
}

Ref<BaseView> WindowStack::View(const std::string& winName) const {
    const auto found = m_LoadedWindowsObj.find(winName);
    return found == m_LoadedWindowsObj.end() ? nullptr : found->second;
}

bool WindowStack::IsOpen(const std::string& winName) const {
    const Ref<BaseView> view = View(winName);
    return view && view->Available();
}

Ref<BaseView> WindowStack::Create(const std::string& winName, const std::string& path) {
    style.log("path = " + path);
    const auto source = engine::The<engine::Resources>().Load<engine::Template>(path);
    if (!source) {
        style.logError("Can't find res from path:" + path);
        return nullptr;
    }
    const Ref<engine::Node> node =
        source->Instantiate(root, [&source](engine::Node& made) { made.SetName(source->Name()); });
    engine::Rectangle::Of(*node).SetOffsets({0, 0}, {0, 0});

    const Ref<BaseView> view = node->GetComponent<BaseView>();
    view->windows = this;
    view->m_Name = winName;
    // Known before its own code runs, so that a window which fails there can still be closed.
    m_LoadedWindowsObj[winName] = view;
    view->OnInit();
    return view;
}

void WindowStack::Open(const std::string& winName, const UserData& data) {
    style.log("winName = " + winName);
    const Ref<BaseView> view = m_LoadedWindowsObj.contains(winName)
                                   ? View(winName)
                                   : Create(winName, style.templatePrefix + winName + "Panel");
    if (!view) {
        return;
    }
    view->GetNode().SetLocalScale({1, 1});
    view->m_Available = true;
    view->GetNode().SetActive(true);
    view->TakeSelection();
    view->OnShow(data);
}

void WindowStack::Close(const std::string& winName) {
    if (!m_LoadedWindowsObj.contains(winName)) {
        style.logError("Can't find window:" + winName);
        return;
    }
    style.log("will close window:" + winName);
    const Ref<BaseView> view = View(winName);
    if (!view) {
        return;
    }
    view->ReturnSelection();
    view->GetNode().SetLocalScale({0, 0});
    view->m_Available = false;
    if (style.deactivatesClosed) {
        view->GetNode().SetActive(false);
    }
    view->OnClose();
}

}  // namespace platform_sdk

#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "platform_sdk/common/msg_process.h"

namespace engine {
class Node;
}

namespace platform_sdk {

class BaseView;

/// What the window managers of the platform SDK and the passport have in common: windows made
/// from templates by name, the stack of those that are open, and the message queue.
class WindowStack {
public:
    static constexpr const char* SpinnerName = "WaitForNet";

    /// Where the two managers differ without needing code for it.
    struct Style {
        std::string templatePrefix;  // a window's template is this, its name, and "Panel"
        std::string toastName;
        bool deactivatesClosed = false;  // besides shrinking them to nothing
        void (*log)(std::string_view) = nullptr;
        void (*logError)(std::string_view) = nullptr;
    };

    explicit WindowStack(Style style) : style(std::move(style)) {}
    virtual ~WindowStack() = default;

    // These change the stack at once and the windows at the next drain. An empty name is ignored.

    /// Opens a window in place of the one on top; the spinner and the toast open over it.
    virtual void ShowUI(const std::string& winName, const UserData& data = {});
    /// Closes a window and, unless it is the spinner, brings back the one then on top.
    void CloseUI(const std::string& winName);
    /// Closes this one window and forgets the whole stack.
    void CloseAllUI(const std::string& winName);
    void ShowToast(std::string msg);

    virtual void SendMsg(WinOperation operationName, MsgCallBack cb, std::string winName,
                         UserData userData);
    /// Handles all messages, also those that arrive meanwhile. An exception leaves the rest for
    /// the next frame.
    void Drain();

    /// For a worker thread, which may outlive this manager. Empty before Attach.
    const std::shared_ptr<MsgProcess>& Queue() const { return m_MsgProcess; }
    /// The top is last. A name may occur more than once.
    const std::vector<std::string>& Stack() const { return m_LoadedWindowsList; }
    /// Absent until the window has been opened for the first time.
    engine::Ref<BaseView> View(const std::string& winName) const;
    bool IsOpen(const std::string& winName) const;
    const Style& GetStyle() const { return style; }

protected:
    /// Creates the queue; windows will be made below `parent`. Messages sent earlier are lost.
    void Attach(engine::Ref<engine::Node> parent);
    /// Makes a window from the template at `path`. Absent, and logged, when there is none.
    engine::Ref<BaseView> Create(const std::string& winName, const std::string& path);
    void Open(const std::string& winName, const UserData& data);

    virtual void Handle(const MsgProcess::MSG& message);
    // These follow the messages Show and Close.
    virtual void AfterShow(const std::string& winName, const UserData& data) = 0;
    virtual void AfterClose(const std::string& winName) = 0;

private:
    void Close(const std::string& winName);

    Style style;
    engine::Ref<engine::Node> root;
    std::shared_ptr<MsgProcess> m_MsgProcess;
    std::map<std::string, engine::Ref<BaseView>> m_LoadedWindowsObj;
    std::vector<std::string> m_LoadedWindowsList;
};

}  // namespace platform_sdk

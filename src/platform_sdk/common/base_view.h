#pragma once

#include <string>
#include <string_view>

#include "engine/prelude.h"
#include "platform_sdk/common/msg_process.h"

namespace engine {
class Selectable;
}

namespace platform_sdk {

class WindowStack;

/// Base of every window of the platform SDK and the passport: the component on its template's root.
class BaseView : public engine::Component {
public:
    static void Describe(engine::TypeInfo<BaseView>& type);

    /// Once, before the first OnShow: the place to find the window's parts.
    virtual void OnInit() = 0;
    /// `data` is empty when the window comes back from under another.
    virtual void OnShow(const UserData& data) = 0;
    virtual void OnClose() = 0;

    bool Available() const { return m_Available; }
    const std::string& WinName() const { return m_Name; }

    // The manager's operations, on this window.
    void ShowUI();
    void CloseUI();
    void CloseAllUI();

    /// Is selected while the window is open, so that keys and gamepads leave the game alone.
    engine::Ref<engine::Selectable> FirstControl;

protected:
    /// The manager that opened this window.
    WindowStack& Windows() const;

    /// The node at a path below the window's root. Throws when there is none.
    engine::Ref<engine::Node> PartNode(std::string_view path) const;

    /// A component of that node. Throws when there is none.
    template <typename T>
    engine::Ref<T> Part(std::string_view path) const {
        const engine::Ref<T> part = PartNode(path)->GetComponent<T>();
        if (!part) {
            ThrowMissingPart(path);
        }
        return part;
    }

    /// Has the button at `path` call `action`.
    void OnClick(std::string_view path, std::function<void()> action);
    void BringToFront();
    /// Gives the selection back to what had it before this window. Closing does that by itself.
    void ReturnSelection();

private:
    friend class WindowStack;

    [[noreturn]] void ThrowMissingPart(std::string_view path) const;
    void TakeSelection();
    bool HoldsSelection() const;

    WindowStack* windows = nullptr;
    bool m_Available = false;
    std::string m_Name;
    engine::Ref<engine::Node> selectedBefore;
};

}  // namespace platform_sdk

#include "platform_sdk/common/base_view.h"

#include <limits>
#include <stdexcept>

#include "engine/scene/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "platform_sdk/common/window_stack.h"

namespace platform_sdk {

using engine::EventSystem;
using engine::The;

void BaseView::Describe(engine::TypeInfo<BaseView>& type) {
    type.Field("FirstControl", &BaseView::FirstControl);
    type.Query("Available", &BaseView::m_Available);
    type.Operation("ShowUI", &BaseView::ShowUI);
    type.Operation("CloseUI", &BaseView::CloseUI);
    type.Operation("CloseAllUI", &BaseView::CloseAllUI);
}

void BaseView::ShowUI() {
    Windows().ShowUI(m_Name);
}

void BaseView::CloseUI() {
    Windows().CloseUI(m_Name);
}

void BaseView::CloseAllUI() {
    Windows().CloseAllUI(m_Name);
}

WindowStack& BaseView::Windows() const {
    if (windows == nullptr) {
        throw std::logic_error("no window manager has opened this window");
    }
    return *windows;
}

engine::Ref<engine::Node> BaseView::PartNode(std::string_view path) const {
    const engine::Ref<engine::Node> part = GetNode().FindChild(path);
    if (!part) {
        ThrowMissingPart(path);
    }
    return part;
}

void BaseView::OnClick(std::string_view path, std::function<void()> action) {
    Part<engine::Button>(path)->OnClick.Add(this, std::move(action));
}

void BaseView::BringToFront() {
    GetNode().SetSiblingIndex(std::numeric_limits<int>::max());
}

void BaseView::ThrowMissingPart(std::string_view path) const {
    throw std::runtime_error(GetNode().Path() + " lacks its part " + std::string(path));
}

bool BaseView::HoldsSelection() const {
    const engine::Ref<engine::Node> selected = The<EventSystem>().Selected();
    return selected && selected->IsOrIsBelow(GetNode());
}

void BaseView::TakeSelection() {
    if (FirstControl && !HoldsSelection()) {
        selectedBefore = The<EventSystem>().Selected();
        FirstControl->Select();
    }
}

void BaseView::ReturnSelection() {
    const engine::Ref<engine::Node> before = std::exchange(selectedBefore, nullptr);
    if (!HoldsSelection() && (The<EventSystem>().Selected() || !before)) {
        return;
    }
    const auto owner = before ? before->GetComponentInParent<BaseView>() : nullptr;
    The<EventSystem>().Select(owner && !owner->Available() ? nullptr : before);
}

}  // namespace platform_sdk

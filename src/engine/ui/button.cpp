/*
 * Lets data name the button and its members, and raises OnClick from Press, but only while the
 * button is interactable.
 */
#include "engine/ui/button.h"

#include "engine/scene/type_info.h"

namespace engine {

REGISTER_COMPONENT(Button);

void Button::Describe(TypeInfo<Button>& type) {
    type.Base<Selectable>();
    type.Field("OnClick", &Button::OnClick);
    type.Operation("Press", &Button::Press);
}

void Button::Press() {
    if (IsInteractable()) {
        OnClick.Invoke();
    }
}

void Button::OnLoad() {
    Selectable::OnLoad();
    EnsureHitArea();
}

}  // namespace engine

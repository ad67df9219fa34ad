#include "shell/ui/widgets/selection_look.h"

#include "engine/scene/type_info.h"
#include "engine/ui/event_system.h"

namespace shell {
namespace {

constexpr float FadeSeconds = 0.12f;

}  // namespace

REGISTER_COMPONENT(SelectionLook);

void SelectionLook::Describe(TypeInfo<SelectionLook>& type) {
    type.Field("Graphics", &SelectionLook::Graphics);
    type.Field("Normal", &SelectionLook::Normal);
    type.Field("Selected", &SelectionLook::Selected);
    type.Field("Mark", &SelectionLook::Mark);
}

void SelectionLook::OnLateFrame() {
    const float step = The<Time>().RealDelta() / FadeSeconds;
    const bool isSelected = The<EventSystem>().Selected() == &GetNode();
    strength = Clamp01(strength + (isSelected ? step : -step));
    Show();
}

void SelectionLook::Show() {
    for (const Ref<Graphic>& graphic : Graphics) {
        graphic->SetColor(Lerp(Normal, Selected, strength));
    }
    if (Mark) {
        Mark->SetAlpha(strength);
    }
}

}  // namespace shell

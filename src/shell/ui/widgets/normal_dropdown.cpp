#include "shell/ui/widgets/normal_dropdown.h"

#include "engine/scene/type_info.h"
#include "shell/ui/widgets/step_sound.h"

namespace shell {

REGISTER_COMPONENT(NormalDropdown);

void NormalDropdown::Describe(TypeInfo<NormalDropdown>& type) {
    type.Base<Dropdown>();
}

void NormalDropdown::OnSelect() {
    Swelling::OnSelect();
    PlayMenuStep();
}

void NormalDropdown::OnPointerEnter(const PointerEvent& pointer) {
    Dropdown::OnPointerEnter(pointer);
    // The open list lies below this node, so a pointer over an entry is reported here too.
    if (pointer.hit == &GetNode()) {
        Swell();
    }
}

}  // namespace shell

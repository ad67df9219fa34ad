#include "shell/ui/widgets/normal_button.h"

#include "engine/scene/type_info.h"
#include "shell/ui/widgets/step_sound.h"

namespace shell {

REGISTER_COMPONENT(NormalButton);

void NormalButton::Describe(TypeInfo<NormalButton>& type) {
    type.Base<Button>();
}

void NormalButton::OnFrame() {
    if (Interactable) {
        Swelling::OnFrame();
    }
}

void NormalButton::OnSelect() {
    Swelling::OnSelect();
    PlayMenuStep();
}

}  // namespace shell

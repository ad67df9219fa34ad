#include "shell/ui/widgets/selectable_setter.h"

#include "engine/scene/type_info.h"
#include "engine/ui/event_system.h"

namespace shell {

REGISTER_COMPONENT(SelectableSetter);

void SelectableSetter::Describe(TypeInfo<SelectableSetter>& type) {
    type.Property("Active", &SelectableSetter::Active, &SelectableSetter::SetActive);
}

void SelectableSetter::OnStart() {
    The<EventSystem>().Select(GetNode());
}

}  // namespace shell

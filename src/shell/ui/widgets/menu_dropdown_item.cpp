#include "shell/ui/widgets/menu_dropdown_item.h"

#include "engine/scene/type_info.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/ui/widgets/normal_dropdown.h"
#include "world/colour/color_manager.h"

namespace shell {

REGISTER_COMPONENT(MenuDropdownItem);

void MenuDropdownItem::Describe(TypeInfo<MenuDropdownItem>& type) {
    type.Field("dropdown", &MenuDropdownItem::dropdown);
    type.Field("text", &MenuDropdownItem::text);
    type.Field("image", &MenuDropdownItem::image);
    type.Operation("OnSelect", &MenuDropdownItem::OnSelect);
    type.Operation("OnDeselect", &MenuDropdownItem::OnDeselect);
}

void MenuDropdownItem::OnSelect() {
    text->SetColor(world::ColorManager::REDCOLOR);
    image->SetEnabled(true);
}

void MenuDropdownItem::OnDeselect() {
    text->SetColor(Color::White());
    image->SetEnabled(false);
}

void MenuDropdownItem::OnCreate() {
    if (!dropdown) {
        dropdown = GetNode().GetComponentInParent<NormalDropdown>();
    }
    OnDeselect();
}

}  // namespace shell

#include "shell/ui/widgets/even_row.h"

#include "engine/scene/type_info.h"
#include "engine/ui/rectangle.h"

namespace shell {

REGISTER_COMPONENT(EvenRow);

void EvenRow::Describe(TypeInfo<EvenRow>& type) {
    type.Field("Spacing", &EvenRow::Spacing);
}

void EvenRow::OnStart() {
    std::vector<Ref<Node>> shown = GetNode().Children();
    std::erase_if(shown, [](const Ref<Node>& child) { return !child->IsActive(); });
    float x = -Spacing * (std::ssize(shown) - 1) / 2;
    for (const Ref<Node>& child : shown) {
        Rectangle::Of(*child).SetAnchoredPosition({x, 0});
        x += Spacing;
    }
}

}  // namespace shell

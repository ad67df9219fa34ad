/*
 * Describes the canvas group's three fields by name; the range 0 to 1 is declared here, while
 * SetAlpha stores its value as given.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/type_info.h"

namespace engine {

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(TypeInfo<CanvasGroup>& type) {
    type.Field("Alpha", &CanvasGroup::alpha).Within(0, 1);
    type.Field("BlocksPointer", &CanvasGroup::BlocksPointer);
    type.Field("Interactable", &CanvasGroup::Interactable);
}

}  // namespace engine

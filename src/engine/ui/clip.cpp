/*
 * Makes sure that a clip's node has a rectangle from loading on.
 */
#include "engine/ui/clip.h"

#include "engine/scene/type_info.h"
#include "engine/ui/rectangle.h"

namespace engine {

REGISTER_COMPONENT(Clip);

void Clip::OnLoad() {
    Rectangle::Of(GetNode());
}

}  // namespace engine

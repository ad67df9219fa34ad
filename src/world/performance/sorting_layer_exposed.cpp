#include "engine/scene/type_info.h"
#include "world/prelude.h"

namespace world {

/// A mark that scene files may put on a node. It does nothing in the game.
class SortingLayerExposed final : public Component {};

REGISTER_COMPONENT(SortingLayerExposed);

}  // namespace world

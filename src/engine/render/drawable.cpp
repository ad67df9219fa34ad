/*
 * Describes the sorting order as a field and matches a node's layer against the layers a camera
 * draws.
 */
#include "engine/render/drawable.h"

#include "engine/render/camera.h"
#include "engine/scene/type_info.h"

namespace engine {

void Drawable::Describe(TypeInfo<Drawable>& type) {
    type.Field("SortingOrder", &Drawable::SortingOrder);
}

bool Drawable::IsSeenBy(const Camera& camera) const {
    return camera.Layers.Has(GetNode().Layer());
}

}  // namespace engine

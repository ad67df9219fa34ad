/*
 * Registers the component and describes its one field, the grain's strength.
 */
#include "engine/render/grain.h"

#include "engine/scene/type_info.h"

namespace engine {

REGISTER_COMPONENT(Grain);

void Grain::Describe(TypeInfo<Grain>& type) {
    type.Field("Strength", &Grain::Strength);
}

}  // namespace engine

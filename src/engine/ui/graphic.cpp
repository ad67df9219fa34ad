/*
 * Holds the colour and material that graphics have in common. A material starts out shared, and is
 * copied once something asks to change it for this graphic alone.
 */
#include "engine/ui/graphic.h"

#include "engine/render/material.h"
#include "engine/scene/type_info.h"

namespace engine {

REGISTER_COMPONENT(Graphic);

void Graphic::Describe(TypeInfo<Graphic>& type) {
    type.Field("Color", &Graphic::color);
    type.Property("Alpha", &Graphic::Alpha, &Graphic::SetAlpha);
    type.Field("Hittable", &Graphic::Hittable);
    type.Setter("Material", &Graphic::SetMaterial);
    type.Setter("MaterialValues", &Graphic::ReadMaterialValues);
}

void Graphic::SetMaterial(std::shared_ptr<Material> shared) {
    material = std::move(shared);
    // The next OwnMaterial call must copy again, or it would change the material for its other
    // users.
    ownsMaterial = false;
}

Material& Graphic::OwnMaterial() {
    if (!std::exchange(ownsMaterial, true)) {
        material = material ? std::make_shared<Material>(*material) : std::make_shared<Material>();
    }
    return *material;
}

void Graphic::OnLoad() {
    Rectangle::Of(GetNode());
}

void Graphic::ReadMaterialValues(const Data& values) {
    for (const Data& entry : values.Entries()) {
        // Values go into the graphic's own copy, so a material has to be set before them:
        // SetMaterial afterwards would replace that copy. Without entries the material stays
        // shared.
        OwnMaterial().ReadEntry(entry);
    }
}

}  // namespace engine

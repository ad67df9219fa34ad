/*
 * Binds what all renderers share to data, and copies a material before it is changed, so that
 * others holding it see no difference.
 */
#include "engine/render/renderer.h"

#include "engine/scene/type_info.h"

namespace engine {

void Renderer::Describe(TypeInfo<Renderer>& type) {
    type.Base<Drawable>();
    type.Field("Color", &Renderer::color);
    type.Property("Alpha", &Renderer::Alpha, &Renderer::SetAlpha);
    type.Field("MaskInteraction", &Renderer::Masking);
    type.Setter("Material", &Renderer::SetMaterial);
    type.Setter("MaterialValues", &Renderer::ReadMaterialValues);
}

void Renderer::SetMaterial(std::shared_ptr<Material> shared) {
    material = std::move(shared);
    ownsMaterial = false;
}

// Copies on the first call only; later ones return the same copy until SetMaterial replaces it.
Material& Renderer::OwnMaterial() {
    if (!std::exchange(ownsMaterial, true)) {
        material = material ? std::make_shared<Material>(*material) : std::make_shared<Material>();
    }
    return *material;
}

// A later SetMaterial discards these values along with the copy.
void Renderer::ReadMaterialValues(const Data& values) {
    for (const Data& entry : values.Entries())
        OwnMaterial().ReadEntry(entry);
}

}  // namespace engine

#pragma once

#include "engine/render/batcher.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace engine {

/// Base of what is drawn in the world with a tint and a material.
class Renderer : public Drawable {
public:
    static void Describe(TypeInfo<Renderer>& type);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// The material in use, which others may use too; empty for the plain one.
    const std::shared_ptr<Material>& SharedMaterial() const { return material; }
    void SetMaterial(std::shared_ptr<Material> shared);
    /// A material that only this renderer uses: the first call replaces the shared one by a copy.
    Material& OwnMaterial();

    MaskInteraction Masking = MaskInteraction::None;

protected:
    Paint GetPaint() const { return {nullptr, material, Masking}; }

private:
    void ReadMaterialValues(const Data& values);

    Color color;
    std::shared_ptr<Material> material;
    bool ownsMaterial = false;
};

}  // namespace engine

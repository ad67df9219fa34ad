#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/ui/rectangle.h"

namespace engine {

class Batcher;
class Material;

/// Base of what a canvas draws in a node's rectangle.
class Graphic : public Component {
public:
    static void Describe(TypeInfo<Graphic>& type);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    Rectangle& GetRectangle() const { return Rectangle::Of(GetNode()); }

    /// The material in use, which others may use too; empty for the plain one.
    const std::shared_ptr<Material>& SharedMaterial() const { return material; }
    void SetMaterial(std::shared_ptr<Material> shared);
    /// A material that only this graphic uses: the first call replaces the shared one by a copy.
    Material& OwnMaterial();

    /// `shade` multiplies its colours: the Tint, faded by the groups above.
    virtual void Draw(Batcher& batcher, const Affine& toWorld, Color shade) = 0;

    void OnLoad() override;

    /// Whether a pointer in its rectangle hits it, however transparent it is.
    bool Hittable = true;
    /// How a control shows its state, apart from the colour.
    Color Tint;

private:
    void ReadMaterialValues(const Data& values);

    Color color;
    std::shared_ptr<Material> material;
    bool ownsMaterial = false;
};

}  // namespace engine

#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace engine {

/// Lays a still paper grain over the whole screen.
class Grain final : public Drawable {
public:
    static void Describe(TypeInfo<Grain>& type);

    Grain();

    void OnCreate() override;
    bool IsOverlay() const override { return true; }
    void Draw(Batcher& batcher) override;

    /// How much of the picture the specks replace.
    float Strength = 0.03f;

private:
    std::shared_ptr<Material> material;
};

}  // namespace engine

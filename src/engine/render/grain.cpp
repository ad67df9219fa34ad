#include "engine/render/grain.h"

#include <algorithm>
#include <cmath>

#include "engine/render/batcher.h"
#include "engine/render/sprite.h"
#include "engine/scene/type_info.h"

namespace engine {
namespace {

constexpr int AboveCanvases = 30000;

}  // namespace

REGISTER_COMPONENT(Grain);

void Grain::Describe(TypeInfo<Grain>& type) {
    type.Base<Drawable>();
    type.Field("Strength", &Grain::Strength);
}

Grain::Grain() {
    SortingOrder = AboveCanvases;
}

void Grain::OnCreate() {
    material = std::make_shared<Material>(The<Resources>().Load<Shader>("Material/Grain"));
}

void Grain::Draw(Batcher& batcher) {
    const auto& shader = material->GetShader();
    if (Strength <= 0 || !shader || !shader->IsSupported())
        return;
    const Vec2 pixels = batcher.CurrentView().pixelSize;
    // Specks grow with the screen, so that the grain does not vanish on a dense one. The shader
    // is given the scale rather than working it out, as a division for every pixel costs a
    // software rasteriser a good part of the pass.
    const float speckSize = std::max(1.0f, std::floor(pixels.y / 720));
    material->SetFloat("_SpeckScale", 1 / speckSize);
    batcher.AddSprite({.material = material}, {}, Sprite{}, {{0, 0}, pixels},
                      Color::White().WithAlpha(Strength));
}

}  // namespace engine

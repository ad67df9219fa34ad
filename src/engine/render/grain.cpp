#include "engine/render/grain.h"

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
    batcher.AddSprite({.material = material}, {}, Sprite{},
                      {{0, 0}, batcher.CurrentView().pixelSize},
                      Color::White().WithAlpha(Strength));
}

}  // namespace engine

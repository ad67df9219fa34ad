#include "world/effects/meta_ball.h"

#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_info.h"

namespace world {
namespace {

/// The spots are soft, so their picture may be this much coarser than the regular one.
constexpr int Reduction = 2;
constexpr const char* Tag = "RenderType";

/// A splash that has settled keeps its emitters for the next one, with no drop in the air.
bool IsAnythingDrawnWith(const Shader& replacement) {
    return std::ranges::any_of(The<Scenes>().FindComponents<Renderer>(), [&](const auto& renderer) {
        const std::shared_ptr<Material>& material = renderer->SharedMaterial();
        return material && material->GetShader() && !renderer->IsBare() &&
               material->GetShader()->Tag(Tag) == replacement.Tag(Tag);
    });
}

}  // namespace

REGISTER_COMPONENT(MetaBall);

void MetaBall::Describe(TypeInfo<MetaBall>& type) {
    type.Field("MetaBallShader", &MetaBall::MetaBallShader);
    type.Field("ReplaceShader", &MetaBall::ReplaceShader);
    type.Field("SplashMat", &MetaBall::SplashMat);
    type.Field("LiquidCamera", &MetaBall::LiquidCamera);
    type.Field("RegularCamera", &MetaBall::RegularCamera);
    type.Field("ClipThreshold", &MetaBall::ClipThreshold);
}

void MetaBall::OnLateFrame() {
    // Without the shader for the spots, the whole scene would count as liquid. A pass doubles the
    // cost of a frame, and most frames have no drop in them.
    hasDrops = ReplaceShader && ReplaceShader->IsSupported() && SplashMat &&
               IsAnythingDrawnWith(*ReplaceShader);
    if (!hasDrops) {
        return;
    }
    const IVec2 size = glm::max(RegularCamera->PixelSize() / Reduction, 1);
    if (!LiquidCamera->TargetTexture || LiquidCamera->PixelSize() != size) {
        LiquidCamera->TargetTexture = std::make_shared<Texture>(size.x, size.y);
    }
    LiquidCamera->OrthographicSize = RegularCamera->OrthographicSize;
    LiquidCamera->RenderOnce({ReplaceShader, Tag});
}

std::shared_ptr<Material> MetaBall::PreparePass() {
    if (!hasDrops) {
        return nullptr;
    }
    const std::shared_ptr<Material> pass = material();
    if (pass) {
        pass->SetFloat("_ClipThreshold", ClipThreshold);
        pass->SetTexture("_LiquidTexture", LiquidCamera->TargetTexture);
        pass->SetColor("_SplashColor", SplashMat->GetColor());
    }
    return pass;
}

}  // namespace world

/*
 * Carries a platform's solid flags into its materials, easing over a few frames after a change but
 * jumping straight there on the first late frame after being enabled.
 */
#include "world/colour/platform_ink.h"

#include "engine/render/renderer.h"
#include "engine/scene/type_info.h"
#include "world/colour/colored_platform.h"

namespace world {
namespace {

// Quicker than the zones' fade: the eye must find the new footing early in the jump.
constexpr float InkSeconds = 0.14f;

}  // namespace

REGISTER_COMPONENT(PlatformInk);

void PlatformInk::Approach(Renderer& renderer, Vec4 target, bool atOnce) {
    Material& material = renderer.OwnMaterial();
    const Vec4 shown = material.GetVector("_Solid");
    if (shown != target) {
        const float step = atOnce ? 1 : The<Time>().Delta() / InkSeconds;
        // Clamping the target to one step around the shown value lands on it exactly: from 0.95
        // with a step of 0.1, it reaches 1 without passing it.
        material.SetVector("_Solid", glm::clamp(target, shown - step, shown + step));
    }
}

void PlatformInk::OnCreate() {
    platform = GetNode().GetComponentInParent<ColoredPlatform>();
    renderers = GetNode().GetComponentsInChildren<Renderer>(Search::All);
}

void PlatformInk::OnLateFrame() {
    const Vec2 solid(platform->IsRedSolid(), platform->IsBlackSolid());
    for (const Ref<Renderer>& renderer : renderers) {
        // The shared material is asked first, so OwnMaterial is called only where "_Solid" exists.
        if (renderer && renderer->SharedMaterial() && renderer->SharedMaterial()->Has("_Solid")) {
            Approach(*renderer, {solid, solid}, isFresh);
        }
    }
    isFresh = false;
}

}  // namespace world

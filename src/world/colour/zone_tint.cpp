/*
 * Looks up the zone at its own position each frame and starts a fade when it differs from the one
 * last shown.
 */
#include "world/colour/zone_tint.h"

#include "engine/animation/tweens.h"
#include "engine/render/renderer.h"
#include "engine/scene/type_info.h"

namespace world {

REGISTER_COMPONENT(ZoneTint);

void ZoneTint::Describe(TypeInfo<ZoneTint>& type) {
    type.Field("InRed", &ZoneTint::InRed);
    type.Field("InBlack", &ZoneTint::InBlack);
    type.Field("InGrey", &ZoneTint::InGrey);
    type.Field("Probe", &ZoneTint::Probe);
}

void ZoneTint::OnCreate() {
    renderer = GetNode().GetComponent<Renderer>();
    renderer->SetColor(InRed);
}

void ZoneTint::OnStart() {
    if (ColorManager::Instance) {
        // Only the duration is kept; the colour comes from the lookup in OnFrame, as this node may
        // stand in another zone.
        ColorManager::Instance->OnSetColor.Add(
            this, [this](ColorType, float seconds) { fadeTime = seconds; });
    }
}

void ZoneTint::OnFrame() {
    if (!ColorManager::Instance) {
        return;
    }
    const ColorType zone = ColorManager::Instance->PositionColor(GetNode().Position() + Probe);
    if (zone != shownZone) {
        fade.Kill();
        // An empty shownZone, at first or after re-enabling, differs from any zone and gets a
        // duration of 0.
        fade = TweenColor(renderer, ColorIn(zone), shownZone ? fadeTime : 0);
        shownZone = zone;
    }
}

Color ZoneTint::ColorIn(ColorType zone) const {
    return zone == ColorType::Red ? InRed : zone == ColorType::Black ? InBlack : InGrey;
}

}  // namespace world

#pragma once

#include "engine/animation/tween.h"
#include "world/colour/color_manager.h"

namespace engine {
class Renderer;
}

namespace world {

/// Colours its node's renderer by the zone it stands in, in step with the zones' own fade. Unless
/// told otherwise it takes the colour that stands out there.
class ZoneTint final : public Component {
public:
    static void Describe(TypeInfo<ZoneTint>& type);

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override { shownZone.reset(); }
    void OnFrame() override;

    Color InRed = ColorManager::BLACKCOLOR;
    Color InBlack = ColorManager::REDCOLOR;
    Color InGrey = Color::FromBytes(62, 92, 114);
    /// Where it looks at the zone, from the node's position.
    Vec2 Probe{0};

private:
    Color ColorIn(ColorType zone) const;

    Ref<Renderer> renderer;
    std::optional<ColorType> shownZone;
    float fadeTime = ColorManager::ShadeDuration;
    Tween fade;
};

}  // namespace world

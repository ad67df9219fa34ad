/*
 * Fixes the sequence that derived layouts fill in with SetUp and PaintZones. OnCreate gathers the
 * scene's objects, sets the layout up, paints it and lays the boundary; SetColor repaints the
 * zones and then has the platforms refresh themselves.
 */
#include "world/colour/color_layout.h"

#include "base/log.h"
#include "engine/animation/tweens.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/edge_collider.h"
#include "engine/scene/type_info.h"
#include "engine/ui/graphic.h"
#include "world/colour/colored_platform.h"

namespace world {

void ColorLayout::Describe(TypeInfo<ColorLayout>& type) {
    type.Base<ColorManager>();
}

void ColorLayout::OnCreate() {
    if (Instance) {
        // A second manager is still set up, but Instance stays with the first.
        base::LogError("Multiple ColorManagers");
    } else {
        Instance = this;
    }
    Init();
    SetUp();
    SetColor(colorType, 0);
    SetBackground();
}

void ColorLayout::SetColor(ColorType color, float fadeTime) {
    ColorManager::SetColor(color, fadeTime);
    // Stored before painting, so that ZoneColor already answers with the new colour.
    colorType = color;
    PaintZones(ColorTypeToColor(color), ColorTypeToColor(ReverseColorType(color)), fadeTime);
    for (const Ref<ColoredPlatform>& platform : coloredPlatforms) {
        if (platform) {
            platform->SetColor();
        }
    }
}

void ColorLayout::Paint(Ref<Graphic> background, Color color, float fadeTime) {
    KillTweens(background);
    if (fadeTime > 0) {
        TweenColor(background, color, fadeTime);
    } else {
        background->SetColor(color);
    }
}

void ColorLayout::LayEdge(EdgeCollider& edge, std::vector<Vec2> points) const {
    const Vec2 offset = GetOffset();
    for (Vec2& point : points) {
        point = GetNode().ToLocal(point) + offset;
    }
    edge.SetPoints(std::move(points));
}

void ColorLayout::LayOutline(EdgeCollider& outline, float width) const {
    const float side = width / 2;
    const float height = GetScreenHeight();
    // Four points make three walls, open below: width 16 and height 9 run from (-8, -4.5) up to
    // (-8, 9), across to (8, 9) and down to (8, -4.5).
    LayEdge(outline, {{-side, -height / 2}, {-side, height}, {side, height}, {side, -height / 2}});
}

bool ColorLayout::IsPlayerCrossing(const std::vector<Ref<EdgeCollider>>& edges) const {
    return std::ranges::any_of(divingPartTriggers, [&](const Ref<BoxCollider>& part) {
        return part && IsTouchingColliderTriggers(*part, edges) && PreditPlayerTouch(*part);
    });
}

}  // namespace world

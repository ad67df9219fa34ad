/*
 * Samples the zone colours at both ends of the line in each late frame and passes the result to
 * the line's material. Where the ends differ, a search along the line supplies the crossing;
 * otherwise the last _Crossing stays in the material.
 */
#include "world/mechanics/dividing_ink.h"

#include "engine/render/line_renderer.h"
#include "engine/scene/type_info.h"
#include "world/colour/color_manager.h"
#include "world/colour/platform_ink.h"

namespace world {
namespace {

// A zone hides its own colour: Red gives (0, 1) and Black gives (1, 0).
Vec2 SolidIn(ColorType zone) {
    return {zone != ColorType::Red, zone != ColorType::Black};
}

/// The fraction of the way at which the zone changes; by halving, which suits every layout.
float FindCrossing(const ColorManager& zones, Vec2 from, Vec2 to) {
    const ColorType first = zones.PositionColor(from);
    float crossing = 0;
    // The point at crossing keeps the first colour throughout. Nine steps, from 1/2 to 1/512,
    // leave the result at most 1/512 short of a single change.
    for (float step = 0.5f; step > 1e-3f; step /= 2) {
        if (zones.PositionColor(Lerp(from, to, crossing + step)) == first) {
            crossing += step;
        }
    }
    return crossing;
}

}  // namespace

REGISTER_COMPONENT(DividingInk);

void DividingInk::OnCreate() {
    line = GetNode().GetComponent<LineRenderer>();
}

void DividingInk::OnLateFrame() {
    const ColorManager& zones = *ColorManager::Instance;
    const Vec2 from = GetNode().ToWorld(line->Points.at(0));
    const Vec2 to = GetNode().ToWorld(line->Points.back());
    const ColorType first = zones.PositionColor(from);
    const ColorType last = zones.PositionColor(to);
    if (first != last) {
        line->OwnMaterial().SetFloat("_Crossing", FindCrossing(zones, from, to));
    }
    // Only the first late frame after enabling passes true.
    PlatformInk::Approach(*line, {SolidIn(first), SolidIn(last)}, std::exchange(isFresh, false));
}

}  // namespace world

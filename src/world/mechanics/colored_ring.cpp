/*
 * Draws a ring as one line with a colour gradient and builds matching edge colliders for its red
 * and black arcs. Build runs the three steps in turn: shape, colliders, paint. The first two
 * remember the radius or red length they last used and skip the work when it is unchanged, unless
 * forced; painting is always done. Angles are shared by all three, with red running from 0 to
 * `redLength` and black filling the rest.
 */
#include "world/mechanics/colored_ring.h"

#include "base/log.h"
#include "engine/physics/edge_collider.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/type_info.h"
#include "world/colour/color_manager.h"

namespace world {
namespace {

// Angle 0 is at the left, and angles grow clockwise, so 90 is at the top.
Vec2 PointAt(float degrees, float distance) {
    return Rotated({-distance, 0}, -degrees);
}

void AddCollider(Node& holder, float from, float to, float distance) {
    // Keeps steps under 5 degrees: an arc of 180 gets 41 points, 4.5 degrees apart. The added 5
    // also keeps the divisor `count - 1` from reaching zero on a very short arc.
    const int count = static_cast<int>((to - from) / 5) + 5;
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i) {
        points.push_back(PointAt(Lerp(from, to, static_cast<float>(i) / (count - 1)), distance));
    }
    holder.AddComponent<EdgeCollider>().SetPoints(std::move(points));
}

}  // namespace

REGISTER_COMPONENT(ColoredRing);

void ColoredRing::Describe(TypeInfo<ColoredRing>& type) {
    type.Base<ColoredPlatform>();
    type.Field("gradientAngle", &ColoredRing::gradientAngle).Within(0, 180);
    type.Field("redLength", &ColoredRing::redLength).Within(0, 360);
    type.Field("width", &ColoredRing::width).AtLeast(0.01);
    type.Field("radius", &ColoredRing::radius).AtLeast(0.1);
    type.Field("pointCnt", &ColoredRing::pointCnt).Within(8, 4096);
    type.Field("lineRenderer", &ColoredRing::lineRenderer);
    type.Operation("SetRing", &ColoredRing::SetRing);
    type.Operation("SetShape", &ColoredRing::SetShape);
    type.Operation("SetCollider", &ColoredRing::SetCollider);
}

void ColoredRing::SetRing() {
    Build();
    base::LogInfo("!!");
}

void ColoredRing::Build() {
    if (!lineRenderer) {
        lineRenderer = GetNode().GetComponent<LineRenderer>();
    }
    SetShape(false);
    SetCollider(false);
    Paint();
}

void ColoredRing::SetShape(bool forced) {
    // Only the radius is compared. After a change of width, gradientAngle or pointCnt alone, the
    // line is rebuilt only when `forced` is set.
    if (!forced && radius == shapeRadius) {
        return;
    }
    shapeRadius = radius;
    lineRenderer->Width = width;
    lineRenderer->Points.clear();
    for (int i = 0; i < pointCnt; ++i) {
        // Begins half a blend before angle 0, so that the blend from black to red is centred on
        // the colliders' border.
        const float angle = i * 360.0f / pointCnt - gradientAngle / 2;
        // The line is drawn to both sides of its points, so they run midway between the inner and
        // outer collider.
        lineRenderer->Points.push_back(PointAt(angle, radius + width / 2));
    }
}

void ColoredRing::SetCollider(bool forced) {
    if (forced || redLength != colliderRedLength) {
        // Needed before the groups are used, as this method can also be run by itself as an
        // operation.
        FindParts();
        // Clears the old arcs, which would otherwise stay solid beside the new ones.
        DestroyAllChildren(*RedParts);
        DestroyAllChildren(*BlackParts);
        redObj = AddArc(*RedParts, "redObj", 0, redLength);
        blueObj = AddArc(*BlackParts, "blueObj", redLength, 360);
        colliderRedLength = redLength;
    }
    redObj->SetLocalRotation(0);
    blueObj->SetLocalRotation(0);
}

Ref<Node> ColoredRing::AddArc(Node& group, std::string name, float from, float to) const {
    Node& holder = group.CreateChild(std::move(name));
    holder.SetTag(std::string(BrickTag));
    holder.SetLayer(ColorManager::GROUNDLAYERINDEX);
    // The inner and outer edges, together with the two ends below, close the arc's outline.
    AddCollider(holder, from, to, radius);
    AddCollider(holder, from, to, radius + width);
    // Left open, an end would catch the figure's foot between the two edges.
    for (const float end : {from, to}) {
        holder.AddComponent<EdgeCollider>().SetPoints(
            {PointAt(end, radius), PointAt(end, radius + width)});
    }
    return holder;
}

void ColoredRing::Paint() {
    // With a gradientAngle of 20 and a redLength of 180, the keys lie at 0, 20, 180 and 200
    // degrees along the line. The line starts at -10, so the blends run from -10 to 10 and from
    // 170 to 190, centred on the collider borders 0 and 180.
    lineRenderer->ColorGradient.colorKeys = {
        {0, ColorManager::BLACKCOLOR},
        {gradientAngle / 360, ColorManager::REDCOLOR},
        {redLength / 360, ColorManager::REDCOLOR},
        {(gradientAngle + redLength) / 360, ColorManager::BLACKCOLOR},
    };
    Material& material = lineRenderer->OwnMaterial();
    // The ring's length along its middle, and its width: radius 2 and width 1 give about 15.7 by
    // 1.
    material.SetFloats("_Size", {2 * Pi * (radius + width / 2), width});
    // Where red starts along the line and how long it lasts, as fractions of the full turn: 10 /
    // 360 and 180 / 360 in the example above.
    material.SetFloats("_RedArc", {gradientAngle / 2 / 360, redLength / 360});
}

}  // namespace world

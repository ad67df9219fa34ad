/*
 * Hangs a row of beams from this node at the start and switches them on as the figure passes
 * through their cells. AddLight makes one beam for each cell, and its place in SpotLights is the
 * cell's index, by which Follow finds it. Follow also widens the span of lit indices, and OnFrame
 * compares that span with the thresholds to decide when the next pipeline plays.
 */
#include "world/effects/spotlights/cover_spot_light_control.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/scene/type_info.h"
#include "world/effects/spotlights/beam.h"
#include "world/mechanics/map_tool.h"
#include "world/performance/level_director.h"

namespace world {

REGISTER_COMPONENT(CoverSpotLightControl);

void CoverSpotLightControl::Describe(TypeInfo<CoverSpotLightControl>& type) {
    using Self = CoverSpotLightControl;
    type.Field("PlayerTransform", &Self::PlayerTransform);
    type.Field("CoverSpotLight", &Self::CoverSpotLight);
    type.Field("baseAngle", &Self::baseAngle);
    type.Field("LightNum", &Self::LightNum);
    type.Field("LeftPos", &Self::LeftPos);
    type.Field("RightPos", &Self::RightPos);
    type.Field("MinWidth", &Self::MinWidth);
    type.Field("MaxWidth", &Self::MaxWidth);
    type.Field("LeftThreshold", &Self::LeftThreshold);
    type.Field("RightThreshold", &Self::RightThreshold);
    type.Field("Director", &Self::Director);
    type.Field("NextPipelineName", &Self::NextPipelineName);
    type.Field("IsFollowPlayer", &Self::IsFollowPlayer);
    type.Operation("Init", &Self::Init);
    type.Operation("Follow", &Self::Follow);
    type.Operation("SetNextPipeline", &Self::SetNextPipeline);
}

void CoverSpotLightControl::OnStart() {
    // Must be known before AddLight, whose ground points are multiples of it. A row from -15 to 15
    // with 30 lights has cells 1 wide.
    delta = (RightPos.x - LeftPos.x) / static_cast<float>(std::max(LightNum, 1));
    for (int index = 0; index < LightNum; ++index) {
        AddLight(index);
    }
    Init();
}

void CoverSpotLightControl::AddLight(int index) {
    if (!CoverSpotLight) {
        ThrowAbsentReference(typeid(Template));
    }
    const Ref<Node> light = SpotLights.emplace_back(CoverSpotLight->Instantiate(GetNode()));
    const Vec2 source = GetNode().Position();
    const Vec2 next = GroundPoint(index + 1);
    // The beam widens with the distance of its ground point from x = 0, not from this node.
    const float width =
        MapTool::Map(std::abs(next.x), 0, RightPos.x, MinWidth, MaxWidth, 0, 0, false);
    light->SetRotation(baseAngle + BeamTilt(source, GroundPoint(index)));
    light->GetComponent<SpriteRenderer>()->SetSize({width, BeamLength(source, next)});
}

void CoverSpotLightControl::Init() {
    for (const Ref<Node>& light : SpotLights) {
        light->SetActive(false);
    }
    ForgetLitSpan();
}

void CoverSpotLightControl::ForgetLitSpan() {
    // An empty span: the first light lit becomes both its ends. With 30 lights, lighting index 12
    // takes the smaller of 30 and 12, and the larger of -1 and 12.
    curLeftmost = LightNum;
    curRightmost = -1;
}

void CoverSpotLightControl::Follow() {
    if (curLeftmost <= 0 && curRightmost >= LightNum - 1) {
        return;
    }
    const float x = PlayerTransform->Position().x;
    for (int index = 0; index < std::ssize(SpotLights); ++index) {
        Node& light = *SpotLights[index];
        // A border belongs to the cell on its left, so no two cells claim one x. With cells 1 wide
        // from -15, x = -14 lights index 0 and x = -13.5 lights index 1.
        if (!light.IsActive() && x > CellStart(index) && x <= CellStart(index + 1)) {
            light.SetActive(true);
            curLeftmost = std::min(curLeftmost, index);
            curRightmost = std::max(curRightmost, index);
        }
    }
}

void CoverSpotLightControl::OnFrame() {
    if (IsFollowPlayer) {
        Follow();
    }
    // Only the outermost lit indices count, so lights between them may still be off. With 30
    // lights and thresholds of 2, indices 2 and 27 are enough.
    if (curLeftmost <= LeftThreshold && curRightmost >= LightNum - 1 - RightThreshold) {
        // Forgotten before the pipeline plays, or the same span would start it again in the next
        // frame. The lights stay on, as only Init switches them off.
        ForgetLitSpan();
        // A copy, since the pipeline's first step may name the next one.
        Director->PlayPipeline(std::string(NextPipelineName));
    }
}

}  // namespace world

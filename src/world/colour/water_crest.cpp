/*
 * Copies the generated surface into the line every late frame, so that the line follows the waves.
 */
#include "world/colour/water_crest.h"

#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/type_info.h"
#include "world/colour/water_generator.h"

namespace world {

REGISTER_COMPONENT(WaterCrest);

void WaterCrest::OnCreate() {
    water = GetNode().GetComponent<WaterGenerator>();
    line = GetNode().GetComponent<LineRenderer>();
}

void WaterCrest::OnLateFrame() {
    if (!water->isGenerated) {
        return;
    }
    Material& body = water->meshfilter->OwnMaterial();
    line->Points.assign(water->Surface().begin(), water->Surface().end());
    line->SetColor(body.GetColor());
    // Vertices run from the bottom row up, so the first is the bottom left corner; adding the rest
    // height gives a level that waves do not move.
    const Vec2 bottom = water->meshfilter->mesh.Vertices().front();
    body.SetFloat("_Level", GetNode().ToWorld(bottom + Vec2(0, water->Height)).y);
}

}  // namespace world

/*
 * Measures how far the player is from the view's right edge and writes the furthest progress so
 * far to the sprite's material; OnFrame relies on the node that OnStart looked up.
 */
#include "world/mechanics/rise_ground.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_info.h"
#include "world/camera/cameras_controller.h"
#include "world/mechanics/map_tool.h"

namespace world {

REGISTER_COMPONENT(RiseGround);

void RiseGround::Describe(TypeInfo<RiseGround>& type) {
    type.Field("StartOffset", &RiseGround::StartOffset);
    type.Field("EndOffset", &RiseGround::EndOffset);
    type.Query("preMapValue", &RiseGround::preMapValue);
}

void RiseGround::OnStart() {
    PlayerTransform = The<Scenes>().FindByName("Player");
}

void RiseGround::OnFrame() {
    const float width = CamerasController::Instance()->PerformanceSize().x;
    const float rightEdge = Camera::Main()->GetNode().Position().x + width / 2;
    // With a width of 20 and the camera at x = 10, the right edge is at 20, so a player at x = 5
    // is 15 away.
    const float playerOffset = rightEdge - PlayerTransform->Position().x;
    const float mapValue =
        MapTool::Map(playerOffset, 0, width, 0, 1, StartOffset, EndOffset, false);
    if (mapValue > preMapValue) {
        preMapValue = mapValue;
        GetNode().GetComponent<SpriteRenderer>()->OwnMaterial().SetFloat("_RiseAmount", mapValue);
    }
}

}  // namespace world

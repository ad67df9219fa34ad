/*
 * Places the node at its creation position plus a share of the camera's drawn position, late in
 * the frame; the horizon can supply the height instead.
 */
#include "world/camera/backdrop.h"

#include "engine/scene/type_info.h"
#include "world/camera/cameras_controller.h"
#include "world/colour/color_manager.h"

namespace world {

REGISTER_COMPONENT(Backdrop);

void Backdrop::Describe(TypeInfo<Backdrop>& type) {
    type.Field("Distance", &Backdrop::Distance);
    type.Field("OnHorizon", &Backdrop::OnHorizon);
}

void Backdrop::OnLateFrame() {
    // With Distance 0.5, a camera at x = 10 moves a node from x = 2 to x = 7.
    Vec2 position =
        origin + CamerasController::Instance()->GetNode().DrawnMatrix().origin * Distance;
    if (OnHorizon) {
        position.y = origin.y + ColorManager::Instance->HorizonHeight();
    }
    GetNode().SetPosition(position);
}

}  // namespace world

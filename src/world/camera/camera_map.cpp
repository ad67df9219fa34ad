/*
 * Sets the rig's height in each frame from the figure's horizontal distance to it. Switching the
 * mapping on records a base height, and OnFrame adds the rise from MapTool::Map to it.
 */
#include "world/camera/camera_map.h"

#include "engine/scene/type_info.h"
#include "world/camera/cameras_controller.h"
#include "world/mechanics/map_tool.h"

namespace world {

REGISTER_COMPONENT(CameraMap);

void CameraMap::Describe(TypeInfo<CameraMap>& type) {
    type.Field("MaxCameraDeltaY", &CameraMap::MaxCameraDeltaY);
    type.Field("StartOffset", &CameraMap::StartOffset);
    type.Field("EndOffset", &CameraMap::EndOffset);
    type.Field("PlayerTransform", &CameraMap::PlayerTransform);
    type.Field("Width", &CameraMap::Width);
    type.Property("IsMappingWithPlayer", &CameraMap::IsMappingWithPlayer,
                  &CameraMap::SetIsMappingWithPlayer);
}

void CameraMap::SetIsMappingWithPlayer(bool value) {
    isMappingWithPlayer = value;
    // While the scene is still being read there is no rig to ask.
    if (value && hasStarted) {
        initY = CamerasController::Instance()->GetNode().Position().y;
    }
}

void CameraMap::OnStart() {
    hasStarted = true;
    // Repeats a switch-on that was read with the scene, this time recording the base height.
    SetIsMappingWithPlayer(isMappingWithPlayer);
}

void CameraMap::OnFrame() {
    if (!isMappingWithPlayer) {
        return;
    }
    Node& rig = CamerasController::Instance()->GetNode();
    const float x = PlayerTransform->Position().x - rig.Position().x;
    const float half = Width / 2;
    // With Width 20, StartOffset 2 and EndOffset 3, the mapping works for x from -8 to 7.
    if (x + half < StartOffset || half - x < EndOffset) {
        return;
    }
    const float rise = x < 0 ? MapTool::Map(x, -half, 0, 0, MaxCameraDeltaY, StartOffset, 0, false)
                             : MapTool::Map(x, 0, half, 0, MaxCameraDeltaY, 0, EndOffset, true);
    // Counts from the stored base, since adding to the present height would pile the rises up
    // frame after frame.
    rig.SetY(initY + rise);
}

}  // namespace world

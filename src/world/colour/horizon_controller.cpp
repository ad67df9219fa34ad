/*
 * Sets the shared manager's DividePosition on each physics step, from the figure's x and a table
 * of points.
 */
#include "world/colour/horizon_controller.h"

#include "engine/scene/type_info.h"
#include "world/colour/color_manager.h"

namespace world {

REGISTER_COMPONENT(HorizonController);

void HorizonController::Describe(TypeInfo<HorizonController>& type) {
    type.Field("PlayerX", &HorizonController::PlayerX);
    type.Field("HorizonY", &HorizonController::HorizonY);
    type.Field("Player", &HorizonController::Player);
}

void HorizonController::OnPhysicsStep() {
    // Without matching, filled lists the boundary is left alone.
    if (!PlayerX.empty() && PlayerX.size() == HorizonY.size()) {
        ColorManager::Instance->DividePosition = DividePositionAt(Player->Position().x);
    }
}

float HorizonController::DividePositionAt(float x) const {
    if (x < PlayerX.front()) {
        return HorizonY.front();
    }
    for (size_t i = 0; i + 1 < PlayerX.size(); ++i) {
        // With points 0 and 10 and heights -0.5 and 0.5, x = 4 gives -0.1. In ascending lists, two
        // equal points are passed over, so the division is never by zero.
        if (x < PlayerX[i + 1]) {
            const float progress = (x - PlayerX[i]) / (PlayerX[i + 1] - PlayerX[i]);
            return Lerp(HorizonY[i], HorizonY[i + 1], progress);
        }
    }
    return HorizonY.back();
}

}  // namespace world

/*
 * Copies the collider's points to the line late in each frame, and disables the line while its
 * alpha is 0.
 */
#include "world/colour/boundary_line.h"

#include "engine/physics/edge_collider.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/type_info.h"

namespace world {

REGISTER_COMPONENT(BoundaryLine);

void BoundaryLine::OnLateFrame() {
    LineRenderer& line = *GetNode().GetComponent<LineRenderer>();
    line.Points = GetNode().GetComponent<EdgeCollider>()->Points();
    line.SetEnabled(line.Alpha() > 0);
}

}  // namespace world

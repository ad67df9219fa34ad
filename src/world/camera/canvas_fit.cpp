/*
 * Sets its canvas's reference height once, at the start, and keeps the reference width. A 16:10
 * display (1.6) takes the narrow height and a 16:9 one (1.78) the wide height.
 */
#include "world/camera/canvas_fit.h"

#include "engine/scene/type_info.h"
#include "engine/ui/canvas.h"
#include "world/camera/black_edge_canvas.h"

namespace world {

REGISTER_COMPONENT(CanvasFit);

void CanvasFit::Describe(TypeInfo<CanvasFit>& type) {
    type.Field("NarrowScreenResolutionY", &CanvasFit::NarrowScreenResolutionY);
    type.Field("WideScreenRosolutionY", &CanvasFit::WideScreenRosolutionY);
}

void CanvasFit::OnStart() {
    Canvas& canvas = *GetNode().GetComponent<Canvas>();
    const float height =
        BlackEdgeCanvas::IsNarrowScreen() ? NarrowScreenResolutionY : WideScreenRosolutionY;
    canvas.SetReferenceResolution({canvas.ReferenceResolution().x, height});
}

}  // namespace world

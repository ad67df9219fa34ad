#include "shell/ui/widgets/picture_area.h"

#include "engine/render/camera.h"
#include "engine/scene/type_info.h"
#include "engine/ui/rectangle.h"

namespace shell {

REGISTER_COMPONENT(PictureArea);

void PictureArea::Describe(TypeInfo<PictureArea>&) {}

void PictureArea::Fit() {
    const Ref<Camera> camera = Camera::Main();
    const Rect picture = camera ? camera->Viewport : Rect{{0, 0}, {1, 1}};
    Rectangle& rectangle = Rectangle::Of(GetNode());
    if (rectangle.Anchors().min != picture.min || rectangle.Anchors().max != picture.max) {
        rectangle.SetAnchors(picture);
        rectangle.SetOffsets({0, 0}, {0, 0});
    }
}

}  // namespace shell

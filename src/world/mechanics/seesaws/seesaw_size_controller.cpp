/*
 * Fits a seesaw's box collider, mask and row of five pictures to one length and width. Set derives
 * everything from the two fields and may be called again after either changes.
 */
#include "world/mechanics/seesaws/seesaw_size_controller.h"

#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type_info.h"

namespace world {
namespace {

/// The side of the square that each picture is drawn in.
constexpr float PictureSize = 0.7f;

}  // namespace

REGISTER_COMPONENT(SeesawSizeController);

void SeesawSizeController::Describe(TypeInfo<SeesawSizeController>& type) {
    // A length of at least 3 with a width of at most 1 keeps `stretch` from going below 0.
    type.Field("length", &SeesawSizeController::length).AtLeast(3);
    type.Field("width", &SeesawSizeController::width).Within(0.05, 1);
    type.Operation("Set", &SeesawSizeController::Set);
}

void SeesawSizeController::Set() {
    const Node& node = GetNode();
    node.GetComponent<BoxCollider>()->SetSize({length, width});
    node.FindChild("Mask")->GetComponent<SpriteRenderer>()->SetSize({length, width});

    const float scale = width / PictureSize;
    // Three squares take 3 * width, and two pictures share the rest: a length of 7 and a width of
    // 0.7 leave 4.9, so each is 2.45 long, a stretch of 3.5. The centres then lie 1.575 apart,
    // from -3.15 to 3.15, and the pictures meet without gaps.
    const float stretch = (length - 3 * width) / 2 / width;
    for (int number = 1; number <= 5; ++number) {
        Node& picture = *node.FindChild("spr" + std::to_string(number));
        picture.SetLocalPosition({(length - width) * (number - 3) / 4, 0});
        picture.SetLocalScale({number % 2 == 0 ? scale * stretch : scale, scale});
    }
}

}  // namespace world

/*
 * Holds the current colour and what a colour change needs to know: the opposite colour, the view's
 * place and size, and whether the player touches a collider. Init gathers the platforms, the
 * dividing parts' triggers and the player, on which later calls rely. TrySetColor swaps the
 * colours, and starts LetPlayerOut for bricks that overlap the player.
 */
#include "world/colour/color_manager.h"

#include "engine/animation/tweens.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/edge_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_info.h"
#include "world/camera/cameras_controller.h"
#include "world/colour/colored_platform.h"
#include "world/mechanics/dividing_part.h"
#include "world/player/player.h"

namespace world {

REGISTER_COMPONENT(ColorManager);

void ColorManager::Describe(TypeInfo<ColorManager>& type) {
    type.Field("colorType", &ColorManager::colorType);
    type.Field("DividePosition", &ColorManager::DividePosition).Within(-1, 1);
    type.Operation("SetColor", &ColorManager::SetColor);
    type.Operation("TrySetColor", &ColorManager::TrySetColor);
    type.Operation("SetRed", &ColorManager::SetRed);
    type.Operation("SetBlack", &ColorManager::SetBlack);
    type.Operation("SetGrey", &ColorManager::SetGrey);
    type.Operation("SetDividePosition", &ColorManager::SetDividePosition);
    type.Operation("TweeningDividePosition", &ColorManager::TweeningDividePosition);
}

ColorType ColorManager::ReverseColorType(ColorType color) {
    switch (color) {
        case ColorType::Red:
            return ColorType::Black;
        case ColorType::Black:
            return ColorType::Red;
        default:
            // Grey is its own reverse, so both zones are grey together.
            return ColorType::Grey;
    }
}

Color ColorManager::ColorTypeToColor(ColorType color) {
    switch (color) {
        case ColorType::Red:
            return REDCOLOR;
        case ColorType::Black:
            return BLACKCOLOR;
        default:
            return GREYCOLOR;
    }
}

Vec2 ColorManager::GetOffset() const {
    return CamerasController::Instance()->GetNode().Position();
}

void ColorManager::Init() {
    Scenes& scenes = The<Scenes>();
    coloredPlatforms.clear();
    if (const Ref<Node> holder = scenes.FindByName("ColoredPlatforms")) {
        coloredPlatforms = holder->GetComponentsInChildren<ColoredPlatform>();
    }
    // Emptied like the platforms above, so that running Init again leaves no doubled entries.
    divingPartTriggers.clear();
    for (const Ref<Node>& part : scenes.FindAllByTag(DividingPart::Tag)) {
        // A node with this tag must carry a DividingPart, since the component is used unchecked.
        divingPartTriggers.push_back(part->GetComponent<DividingPart>()->BoxColliderTrigger);
    }
    player = Player::Find();
}

void ColorManager::TrySetColor() {
    if (!player) {
        return;
    }
    const Vec2 position = player->GetNode().Position();
    // Searched before SetColor, while the bricks that may turn solid are still on this layer.
    for (const Ref<Collider>& collider :
         The<Physics>().OverlapBox(position, Player::Size, LayerMask::Of(DISABLELAYERINDEX))) {
        if (collider->GetNode().Tag() == ColoredPlatform::BrickTag) {
            Start(LetPlayerOut(collider));
        }
    }
    // Grey goes to black, just as red does.
    SetColor(colorType == ColorType::Black ? ColorType::Red : ColorType::Black, ShadeDuration);
}

// A brick that turns solid around the figure would trap it or throw it out.
Routine ColorManager::LetPlayerOut(Ref<Collider> brick) {
    brick->IsTrigger = true;
    co_await EndOfFrame();
    // Both are tested again in each round, since either may vanish during the wait. If the player
    // goes, the loop ends and the brick turns solid.
    while (brick && player &&
           Player::BoxOverlaps(player->GetNode().Position(), *brick, Player::GroundLayerMask)) {
        co_await NextFrame();
    }
    if (brick) {
        brick->IsTrigger = false;
    }
}

void ColorManager::FadeTo(ColorType color, float duration) {
    // A negative duration selects ShadeDuration, while 0 is passed on as it is.
    SetColor(color, duration < 0 ? ShadeDuration : duration);
}

Tween ColorManager::TweeningDividePosition(float target, float duration) {
    // The caller gets the tween back and can still set its ease.
    return TweenField(this, &ColorManager::DividePosition, target, duration);
}

float ColorManager::GetScreenHeight() const {
    return CamerasController::Instance()->Size().y;
}

float ColorManager::GetScreenWidth() const {
    return CamerasController::Instance()->Size().x;
}

bool ColorManager::PreditPlayerTouch(const Collider& collider) const {
    if (!player || !player->playerRigidbody) {
        return false;
    }
    // Testing the next position too reports a touch before the player has moved there.
    return Player::BoxOverlaps(player->NextPosition(), collider) ||
           Player::BoxOverlaps(player->GetNode().Position(), collider);
}

bool ColorManager::IsTouchingColliderTriggers(const BoxCollider& trigger,
                                              const std::vector<Ref<EdgeCollider>>& edges) {
    // The edges are dereferenced unchecked, so each must be set. An empty list gives false.
    return std::ranges::any_of(edges, [&](const auto& edge) { return trigger.IsTouching(*edge); });
}

}  // namespace world

#include "world/player/footfall.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/template.h"
#include "world/colour/color_manager.h"
#include "world/colour/water_generator.h"
#include "world/effects/splash_effect.h"
#include "world/mechanics/colored_brick.h"
#include "world/mechanics/dividing_brick.h"
#include "world/mechanics/dividing_part.h"
#include "world/mechanics/shake_manager.h"
#include "world/mechanics/switches/object_mover.h"
#include "world/needs/game_state.h"
#include "world/needs/sounds.h"
#include "world/player/stand.h"

namespace world {
namespace {

constexpr int WaterChapter = 8;
constexpr float ProbeDepth = 0.6f;
constexpr float TakeOffWaveHeight = 2;
// Longer than their particles live, so that a copy serves again only once it is bare.
constexpr float DustSeconds = 0.8f;
constexpr float SplashSeconds = 1;

/// Whether the figure stands on the boundary beside an upright dividing brick, not on the brick.
bool StandsBeside(Vec2 figure, const DividingBrick& brick, const DividingPart& part) {
    const Node& node = brick.GetNode();
    return std::abs(figure.y - part.GetNode().Position().y) < (part.Length + Player::Height) / 2 &&
           std::abs(figure.x - node.Position().x) > std::abs(brick.Width - Player::Width) / 2 &&
           std::fmod(node.Rotation(), 180.0f) == 0;
}

}  // namespace

void Footfall::PlayThud(bool isHeavy) {
    PlayEffect(isHeavy ? "Player_Jump_Heavy" : "Player_Jump_Light");
}

Footfall::Footfall(Stand& stand)
    : stand(stand),
      player(*stand.player),
      feet(player.GetNode().Position() - Vec2(0, Player::Height / 2)) {
    for (const Hit& hit :
         The<Physics>().BoxCast(player.GetNode().Position(), player.downOverlapSize, {0, -1},
                                ProbeDepth, Player::GroundLayerMask)) {
        if (!brick) {
            brick = YieldingBrick(*hit.collider);
        }
        const std::string& tag = hit.collider->GetNode().Tag();
        if (tag == WaterGenerator::Tag) {
            onWater = true;
        } else {
            onSolid = onSolid || !hit.collider->IsTrigger;
            onDividingPart = onDividingPart || tag == DividingPart::Tag;
        }
    }
}

Ref<Node> Footfall::YieldingBrick(const Collider& collider) const {
    if (!ShakeManager::Instance) {
        return nullptr;
    }
    const Node& node = collider.GetNode();
    Ref<Node> found;
    if (const Ref<ColoredBrick> colored = node.GetComponentInParent<ColoredBrick>()) {
        found = colored->GetNode();
    } else if (const Ref<DividingBrick> dividing = node.GetComponentInParent<DividingBrick>()) {
        const Ref<DividingPart> part = node.GetComponentInParent<DividingPart>();
        const bool isBeside = part && StandsBeside(player.GetNode().Position(), *dividing, *part);
        if (dividing->Shake && !isBeside) {
            found = dividing->GetNode();
        }
    }
    const Ref<ObjectMover> mover = found ? found->GetComponent<ObjectMover>() : nullptr;
    return mover && mover->IsMoving ? nullptr : found;
}

bool Footfall::IsWet() const {
    // In the chapter of water, a dividing brick stands in it and is as wet.
    return onWater ||
           (onSolid && onDividingPart && !brick && The<GameState>().IsAtChapter(WaterChapter));
}

void Footfall::Land() {
    const float fallHeight = player.fallEndSpeed * player.fallEndSpeed / (-2 * player.gravity);
    if (brick) {
        ShakeManager::Instance->Shake(fallHeight / player.jumpHeight, {brick});
    }
    if (onSolid && !onWater) {
        player.lastStandHeavy = brick || IsWet();
    }
    if (IsWet()) {
        Splash(fallHeight, true);
    } else if (onSolid) {
        RaiseDust();
    }
}

void Footfall::TakeOff() {
    if (IsWet()) {
        Splash(TakeOffWaveHeight, false);
    } else if (onSolid) {
        RaiseDust();
    }
}

void Footfall::RaiseDust() const {
    if (stand.GroundPrefab) {
        stand.dust.Take(stand.GroundPrefab, feet, DustSeconds);
    }
    PlayThud(static_cast<bool>(brick));
}

void Footfall::Splash(float height, bool isLanding) const {
    if (stand.SplashPrefab) {
        const Ref<Node> splash = stand.splashes.Take(stand.SplashPrefab, feet, SplashSeconds);
        // Drops have the water's colour. A jump is about to give the water that of the zone above.
        const bool swaps = !isLanding && player.CanChangeColor();
        // In the trough of a wave, the feet are below the line between the zones.
        const Vec2 sample = feet + Vec2(0, onWater ? Player::Height : 0.1f);
        const ColorType above = ColorManager::Instance->PositionColor(sample);
        const ColorType water = swaps ? above : ColorManager::ReverseColorType(above);
        const float takeOffHeight = swaps ? 2.5f : 1.5f;
        splash->GetComponent<SplashEffect>()->Splash(isLanding ? height : takeOffHeight,
                                                     ColorManager::ColorTypeToColor(water));
    }
    ColorManager::Instance->Wave(player.GetNode().Position(), height);
    PlayEffect(isLanding ? "Player_Jump_Down_Water" : "Player_Jump_Water");
}

}  // namespace world

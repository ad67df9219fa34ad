/*
 * Makes a group of objects dip and return by hanging them for a moment on a carrier node. Shake
 * starts the routine ShakeSteps, which moves the objects to the carrier, has Dip animate it,
 * waits, and gives them back to their parents. While the carrier dips, a jump by the player gets
 * extra upward speed. isShaking spans the whole routine.
 */
#include "world/mechanics/shake_manager.h"

#include "engine/animation/sequence.h"
#include "engine/animation/tweens.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"
#include "engine/scene/type_info.h"
#include "world/needs/assets.h"
#include "world/player/player.h"

namespace world {
namespace {

constexpr float DepthPerStrength = 0.2f;
constexpr float BoostPerStrength = 0.2f;
// This floor holds for the depth alone: a strength of 0.5 dips 0.16, as 0.8 does, but boosts a
// jump by just 0.1.
constexpr float LeastStrength = 0.8f;
constexpr float SwingSeconds = 0.15f;

}  // namespace

REGISTER_COMPONENT(ShakeManager);

void ShakeManager::Describe(TypeInfo<ShakeManager>& type) {
    type.Query("isShaking", &ShakeManager::isShaking);
}

void ShakeManager::OnCreate() {
    if (!Instance) {
        Instance = this;
    }
    shakePrefab = The<Assets>().LoadPrefab("Shake");
}

void ShakeManager::Shake(float strength, std::vector<Ref<Node>> shakeObjects) {
    // A call during a shake is dropped and not queued.
    if (!std::exchange(isShaking, true)) {
        Start(ShakeSteps(strength, std::move(shakeObjects)));
    }
}

// The bricks ride on a parent of their own, so that the dip adds to whatever else moves them.
Routine ShakeManager::ShakeSteps(float strength, std::vector<Ref<Node>> shakeObjects) {
    struct Home {
        Ref<Node> object;
        Ref<Node> parent;
        int index;
    };
    std::vector<Home> homes;
    const Ref<Node> carrier = shakePrefab->Instantiate();
    for (const Ref<Node>& object : shakeObjects) {
        homes.push_back({object, object->Parent(), object->SiblingIndex()});
        object->SetParentKeepingPlace(carrier);
    }
    Dip(*carrier, strength);

    // The dip takes two swings of 0.15 seconds, so after 0.4 it should be over, with the carrier
    // back at its rest height when the objects leave it.
    co_await Seconds(0.4f);
    for (const Home& home : homes) {
        // An object may have been destroyed during the wait.
        if (home.object) {
            home.object->SetParentKeepingPlace(home.parent);
            home.object->SetSiblingIndex(home.index);
        }
    }
    carrier->Destroy();
    // This comes last, so no new shake can take the objects before they are back with their
    // parents.
    isShaking = false;
}

void ShakeManager::Dip(Node& carrier, float strength) {
    const Ref<Player> player = Player::Find();
    // The carrier is the key under which the boost is registered, and the sequence removes it by
    // the same key when the dip ends.
    player->AddDelegateOnJump(carrier, [player, strength] {
        player->playerRigidbody->Velocity.y += strength * BoostPerStrength;
    });
    const float rest = carrier.Position().y;
    const float depth = DepthPerStrength * std::max(strength, LeastStrength);
    Sequence(carrier)
        .Append(TweenY(carrier, rest - depth, SwingSeconds).SetEase(Ease::OutSine))
        .Append(TweenY(carrier, rest, SwingSeconds).SetEase(Ease::InSine))
        .OnPhysicsSteps()
        .OnComplete([player, &carrier] { player->RemoveDelegateOnJump(carrier); });
}

}  // namespace world

/*
 * Shows one of several sprite sets by fading the alpha of all sprites below its node. CurMode is
 * the index of the shown set in DNAObjects, and ObjectOf throws when the list is too short for it.
 * OnStart hides the other sets, and SwitchMode then fades between two and moves CurMode on.
 */
#include "world/performance/dna_controller.h"

#include "engine/animation/tweens.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type_info.h"

namespace world {
namespace {

void Fade(Node& object, float alpha, float duration) {
    for (const Ref<SpriteRenderer>& sprite : object.GetComponentsInChildren<SpriteRenderer>()) {
        // Without a duration the alpha is set at once, with no tween, so the caller can rely on it
        // straight away.
        if (duration > 0) {
            TweenAlpha(sprite, alpha, duration);
        } else {
            sprite->SetAlpha(alpha);
        }
    }
}

}  // namespace

REGISTER_COMPONENT(DNAController);

void DNAController::Describe(TypeInfo<DNAController>& type) {
    type.Field("sortingOrder", &DNAController::sortingOrder);
    type.Field("DNAObjects", &DNAController::DNAObjects);
    type.Field("CurMode", &DNAController::CurMode);
    type.Field("DisappearOnAwake", &DNAController::DisappearOnAwake);
    type.Field("SwitchTime", &DNAController::SwitchTime);
    type.Field("ShrinkTime", &DNAController::ShrinkTime);
    type.Operation("Appear", &DNAController::Appear);
    type.Operation("Disappear", &DNAController::Disappear);
    type.Operation("SwitchMode", &DNAController::SwitchMode);
    type.Operation("DNAShrink", &DNAController::DNAShrink);
}

void DNAController::OnStart() {
    for (const Ref<Node>& object : DNAObjects) {
        if (object != &ObjectOf(CurMode)) {
            // Hidden by alpha alone and left active, since SwitchMode fades a set in without
            // activating it.
            Fade(*object, 0, 0);
        }
        for (const auto& sprite : object->GetComponentsInChildren<SpriteRenderer>()) {
            sprite->SortingOrder = sortingOrder;
        }
    }
    if (DisappearOnAwake) {
        Disappear();
    }
}

void DNAController::Appear() {
    ObjectOf(CurMode).SetActive(true);
    Fade(ObjectOf(CurMode), 1, 0.5f);
}

void DNAController::Disappear() {
    // The alpha goes to 0 as well, so that a later Appear has something to fade in from.
    Fade(ObjectOf(CurMode), 0, 0);
    ObjectOf(CurMode).SetActive(false);
}

void DNAController::SwitchMode(Mode mode) {
    Fade(ObjectOf(CurMode), 0, SwitchTime);
    Fade(ObjectOf(mode), 1, SwitchTime);
    CurMode = mode;
}

void DNAController::DNAShrink() {
    // Scale and alpha run over the same ShrinkTime, so the set is gone from sight as the node
    // reaches size 0. The node stays active.
    TweenScale(GetNode(), 0.0f, ShrinkTime).SetEase(Ease::InSine);
    Fade(ObjectOf(CurMode), 0, ShrinkTime);
}

}  // namespace world

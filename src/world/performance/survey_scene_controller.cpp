/*
 * Cross-fades between four groups of sprites, one node for each mode. The start shows the group of
 * curMode and hides the others, and each switch then fades one group out and another in, with both
 * nodes active until SwitchTime has passed. SpritesOf decides which renderers belong to a mode,
 * and the start, the fades and the flicker of XMode go through it. The flicker is a routine of its
 * own, which goes on until it is stopped.
 */
#include "world/performance/survey_scene_controller.h"

#include "engine/animation/tweens.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type_info.h"
#include "world/effects/spotlights/eye_follow.h"

namespace world {

REGISTER_COMPONENT(SurveySceneController);

void SurveySceneController::Describe(TypeInfo<SurveySceneController>& type) {
    type.Field("SwitchTime", &SurveySceneController::SwitchTime);
    type.Field("XTweenkleInterval", &SurveySceneController::XTweenkleInterval);
    type.Field("ShrinkTime", &SurveySceneController::ShrinkTime);
    type.Field("curMode", &SurveySceneController::curMode);
    type.Field("entitysArray", &SurveySceneController::entitysArray);
    type.Operation("SwitchMode", &SurveySceneController::SwitchMode);
    type.Operation("Shrink", &SurveySceneController::Shrink);
    type.Operation("Xtweenkle", &SurveySceneController::Xtweenkle);
    type.Operation("StopTweenkle", &SurveySceneController::StopTweenkle);
}

void SurveySceneController::OnStart() {
    // EntityOf uses a mode's number as the index, so the size is checked before the first lookup.
    if (entitysArray.size() != 4) {
        throw std::invalid_argument("entitysArray must hold one node for each of the four modes");
    }
    for (const Mode mode : {Mode::LipMode, Mode::SeesawMode, Mode::XMode, Mode::EyeMode}) {
        for (const Ref<SpriteRenderer>& sprite : SpritesOf(mode)) {
            // Hidden sprites start from alpha 0, so that their first fade has the whole way to go.
            sprite->SetAlpha(mode == curMode ? 1 : 0);
        }
        EntityOf(mode).SetActive(mode == curMode);
    }
    EntityOf(Mode::EyeMode).GetComponent<EyeFollow>()->SetEnabled(false);
}

void SurveySceneController::SwitchMode(Mode targetMode) {
    Fade(curMode, 0);
    // The mode is captured by value, since curMode has changed by the time this runs. Going from
    // LipMode to SeesawMode and back within SwitchTime, the first timer finds LipMode current
    // again and leaves its node active.
    After(SwitchTime, [this, leaving = curMode] {
        // It may have been asked for again meanwhile.
        if (leaving != curMode) {
            EntityOf(leaving).SetActive(false);
        }
    });
    EntityOf(targetMode).SetActive(true);
    Fade(targetMode, 1);
    curMode = targetMode;
    if (targetMode == Mode::EyeMode) {
        EntityOf(targetMode).GetComponent<EyeFollow>()->SetEnabled(true);
    }
}

void SurveySceneController::Shrink(float scale) {
    TweenScale(GetNode(), scale, ShrinkTime);
}

void SurveySceneController::Xtweenkle() {
    // Ends an earlier flicker first, or two loops would tween the same sprites.
    twinkle.Stop();
    twinkle = Start(Twinkle());
}

std::vector<Ref<SpriteRenderer>> SurveySceneController::SpritesOf(Mode mode) const {
    Node& entity = EntityOf(mode);
    if (mode == Mode::LipMode) {
        return entity.GetComponents<SpriteRenderer>();
    }
    std::vector<Ref<SpriteRenderer>> sprites = entity.GetComponentsInChildren<SpriteRenderer>();
    // SeesawMode leaves out the renderer on the node itself, LipMode takes just those on the node,
    // and the other two take whatever the search finds.
    if (mode == Mode::SeesawMode) {
        std::erase(sprites, entity.GetComponent<SpriteRenderer>());
    }
    return sprites;
}

void SurveySceneController::Fade(Mode mode, float alpha) {
    for (const Ref<SpriteRenderer>& sprite : SpritesOf(mode)) {
        TweenAlpha(sprite, alpha, SwitchTime);
    }
}

Routine SurveySceneController::Twinkle() {
    const std::vector<Ref<SpriteRenderer>> sprites = SpritesOf(Mode::XMode);
    while (true) {
        // One level for the whole group, so its sprites brighten and dim together between half and
        // full white. The wait is as long as the tween, so each change ends as the next begins.
        const float level = The<Random>().Range(0.5f, 1);
        for (const Ref<SpriteRenderer>& sprite : sprites) {
            TweenColor(sprite, {level, level, level, 1}, XTweenkleInterval);
        }
        co_await Seconds(XTweenkleInterval);
    }
}

}  // namespace world

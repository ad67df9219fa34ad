/*
 * Fades a group of sprites to one shared colour, black when the next step is a decrease and red
 * when it is not; each sprite gets a tween of the same duration, and an empty list starts none.
 */
#include "world/mechanics/pools/emotion_pool_porpotion_operator.h"

#include "engine/animation/tweens.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type_info.h"
#include "world/colour/color_manager.h"

namespace world {

REGISTER_COMPONENT(EmotionPoolPorpotionOperator);

void EmotionPoolPorpotionOperator::Describe(TypeInfo<EmotionPoolPorpotionOperator>& type) {
    type.Field("sprites", &EmotionPoolPorpotionOperator::sprites);
    type.Operation("SetSprite", &EmotionPoolPorpotionOperator::SetSprite);
}

void EmotionPoolPorpotionOperator::SetSprite(bool isNextDecrease, float duration) {
    const Color growing = isNextDecrease ? ColorManager::BLACKCOLOR : ColorManager::REDCOLOR;
    for (const Ref<SpriteRenderer>& sprite : sprites) {
        TweenColor(sprite, growing, duration);
    }
}

}  // namespace world

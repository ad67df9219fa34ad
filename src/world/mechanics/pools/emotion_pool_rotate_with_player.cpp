/*
 * Turns the player's place within the camera's view into a progress from 0 to 1, and sets the
 * picture's position and material from it. OnStart finds the node "Player" and shows progress 0.
 * OnFrame then measures from the camera's present left edge and acts just on a new furthest value,
 * kept in preMapValue.
 */
#include "world/mechanics/pools/emotion_pool_rotate_with_player.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_info.h"

namespace world {

REGISTER_COMPONENT(EmotionPoolRotateWithPlayer);

void EmotionPoolRotateWithPlayer::Describe(TypeInfo<EmotionPoolRotateWithPlayer>& type) {
    using Self = EmotionPoolRotateWithPlayer;
    type.Field("YCurve", &Self::YCurve);
    type.Field("ChangeCurve", &Self::ChangeCurve);
    type.Field("StartOffset", &Self::StartOffset);
    type.Field("EndOffset", &Self::EndOffset);
    type.Field("RightPosX", &Self::RightPosX);
    type.Field("LeftPosX", &Self::LeftPosX);
    type.Field("InitPosY", &Self::InitPosY);
    type.Field("Width", &Self::Width);
}

void EmotionPoolRotateWithPlayer::OnStart() {
    PlayerTransform = The<Scenes>().FindByName("Player");
    GetNode().SetPosition({RightPosX, InitPosY});
    ShowPhase(0);
}

void EmotionPoolRotateWithPlayer::OnFrame() {
    const float leftEdge = Camera::Main()->GetNode().Position().x - Width / 2;
    const float playerOffset = PlayerTransform->Position().x - leftEdge;
    // In a margin the picture keeps its last place, even if the progress had not reached 1.
    if (playerOffset < StartOffset || playerOffset > Width - EndOffset) {
        return;
    }
    // With a Width of 20 and margins of 2 and 4, a player 9 units from the left edge gives (9 - 2)
    // / 14 = 0.5.
    const float mapValue = (playerOffset - StartOffset) / (Width - StartOffset - EndOffset);
    if (mapValue > preMapValue) {
        preMapValue = mapValue;
        GetNode().SetPosition(
            {Lerp(RightPosX, LeftPosX, mapValue), InitPosY + YCurve.Evaluate(mapValue)});
        ShowPhase(mapValue);
    }
}

void EmotionPoolRotateWithPlayer::ShowPhase(float progress) {
    const Ref<SpriteRenderer> picture = GetNode().GetComponentInChildren<SpriteRenderer>();
    picture->OwnMaterial().SetFloat("_Phase", ChangeCurve.Evaluate(progress));
}

}  // namespace world

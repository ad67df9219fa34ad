/*
 * Tracks whether the figure has reached both edges of the view, while a camera of its own draws
 * the spotlights' trace into a texture that shaders read by a global name. OnStart publishes that
 * texture, picks the margins for the language and begins with an empty record. StartCover sets the
 * camera going, and OnFrame watches the figure and plays the next pipeline.
 */
#include "world/effects/spotlights/cover_spot_texture_controller.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/type_info.h"
#include "world/camera/cameras_controller.h"
#include "world/needs/words.h"
#include "world/performance/level_director.h"

namespace world {

REGISTER_COMPONENT(CoverSpotTextureController);

void AdditionalLgSetting::Describe(TypeInfo<AdditionalLgSetting>& type) {
    type.Field("language", &AdditionalLgSetting::language);
    type.Field("LeftThreshold", &AdditionalLgSetting::LeftThreshold);
    type.Field("RightThreshold", &AdditionalLgSetting::RightThreshold);
}

void CoverSpotTextureController::Describe(TypeInfo<CoverSpotTextureController>& type) {
    using Self = CoverSpotTextureController;
    type.Field("LeftThreshold", &Self::LeftThreshold);
    type.Field("RightThreshold", &Self::RightThreshold);
    type.Field("PlayerTransform", &Self::PlayerTransform);
    type.Field("Director", &Self::Director);
    type.Field("spotCamera", &Self::spotCamera);
    type.Field("ReplaceShader", &Self::ReplaceShader);
    type.Field("lgSettings", &Self::lgSettings);
    type.Field("NextPipeline", &Self::NextPipeline);
    type.Operation("StartCover", &Self::StartCover);
    type.Operation("ResetCoverSpot", &Self::ResetCoverSpot);
    type.Operation("ClearOutRenderTexture", &Self::ClearOutRenderTexture);
}

void CoverSpotTextureController::OnStart() {
    The<Graphics>().Globals().SetTexture("_CoverSpotTexture", spotCamera->TargetTexture);
    spotCamera->Replacement = {ReplaceShader, "RenderType"};
    // Nothing is recorded until StartCover switches the camera on.
    spotCamera->SetEnabled(false);
    Words& words = The<Words>();
    if (const std::optional<LanguageEnum> language = words.Language()) {
        // Applied at once as well as on a change, since the language has already been chosen by
        // now. Without one, the margins set in the scene stand.
        UseMarginsOf(*language);
        words.OnSetLanguage()->Add(this, &CoverSpotTextureController::UseMarginsOf);
    }
    ResetCoverSpot();
}

void CoverSpotTextureController::UseMarginsOf(LanguageEnum language) {
    // The loop runs to the end, so of two settings for one language the later wins.
    for (const AdditionalLgSetting& setting : lgSettings) {
        if (setting.language == language) {
            LeftThreshold = setting.LeftThreshold;
            RightThreshold = setting.RightThreshold;
        }
    }
}

void CoverSpotTextureController::StartCover() {
    spotCamera->SetEnabled(true);
}

// Clears the flags and the texture together, so that the picture and the progress start over as
// one. The camera stays on or off as it was.
void CoverSpotTextureController::ResetCoverSpot() {
    leftCompleted = false;
    rightCompleted = false;
    ClearOutRenderTexture(spotCamera->TargetTexture);
}

void CoverSpotTextureController::ClearOutRenderTexture(Asset<Texture> renderTexture) {
    // A camera may have no target texture, and then there is nothing to wipe.
    if (renderTexture) {
        renderTexture->Clear();
    }
}

void CoverSpotTextureController::OnFrame() {
    const float edge = CamerasController::Instance()->PerformanceSize().x / 2;
    const float x = PlayerTransform->Position().x;
    // Once set, a flag holds until ResetCoverSpot, so the edges may be reached in either order and
    // the figure need not stay there. In a view 18 wide with margins of 0.8, the left counts from
    // x = -8.2 outwards and the right from 8.2.
    leftCompleted = leftCompleted || x <= -edge + LeftThreshold;
    rightCompleted = rightCompleted || x >= edge - RightThreshold;
    if (leftCompleted && rightCompleted) {
        Director->PlayPipeline(NextPipeline);
    }
}

}  // namespace world

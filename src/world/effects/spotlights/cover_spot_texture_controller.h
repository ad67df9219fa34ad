#pragma once

#include <string>
#include <vector>

#include "world/needs/language.h"
#include "world/prelude.h"

namespace engine {
class Camera;
class Shader;
class Texture;
}  // namespace engine

namespace world {

class LevelDirector;

/// The margins for a language whose line is longer or shorter than the others.
struct AdditionalLgSetting {
    static void Describe(TypeInfo<AdditionalLgSetting>& type);

    LanguageEnum language = LanguageEnum::en_us;
    float LeftThreshold = 0;
    float RightThreshold = 0;
};

/// Records where spotlights have shone, in the global texture "_CoverSpotTexture", and plays the
/// next pipeline once the figure has been at both edges of a view around x = 0.
class CoverSpotTextureController final : public Component {
public:
    static void Describe(TypeInfo<CoverSpotTextureController>& type);

    void StartCover();
    /// Wipes the record, and forgets the edges that were reached.
    void ResetCoverSpot();
    void ClearOutRenderTexture(Asset<Texture> renderTexture);

    void OnStart() override;
    void OnFrame() override;

    /// How far from the view's edge it counts as reached.
    float LeftThreshold = 0.8f;
    float RightThreshold = 0.8f;
    Ref<Node> PlayerTransform;
    Ref<LevelDirector> Director;
    Ref<Camera> spotCamera;
    Asset<Shader> ReplaceShader;
    std::vector<AdditionalLgSetting> lgSettings;
    std::string NextPipeline;

private:
    void UseMarginsOf(LanguageEnum language);

    bool leftCompleted = false;
    bool rightCompleted = false;
};

}  // namespace world

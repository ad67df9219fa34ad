#pragma once

#include "shell/prelude.h"
#include "world/colour/color_type.h"

namespace engine {
class Image;
}

namespace shell {

/// Keeps the image on its node in the colour that stands out from the sky.
class ChooseLevelTitle final : public Component {
public:
    static void Describe(TypeInfo<ChooseLevelTitle>& type);

    /// `colorType` is the sky's.
    void SetColor(world::ColorType colorType, float fadeTime);

    void OnStart() override;

private:
    Ref<Image> image;
};

}  // namespace shell

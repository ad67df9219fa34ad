#pragma once

#include "world/prelude.h"

namespace engine {
class Material;
}

namespace world {

/// A cover over the screen that opens on cue, as its material's "_Phase" goes from 1 to 0.
class FullScreenBlack final : public Component {
public:
    static void Describe(TypeInfo<FullScreenBlack>& type);

    void Invoke();

    void OnStart() override;

    float fadeTime = 0.2f;
    /// The cover is an image on a canvas, and not a sprite.
    bool IsUI = true;

private:
    Material& Cover() const;
};

}  // namespace world

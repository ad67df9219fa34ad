#pragma once

#include "engine/ui/graphic.h"

namespace engine {

/// The marks that an input field draws over its label. Places are along the label's x axis.
class InputCaret final : public Graphic {
public:
    struct Span {
        float from = 0;
        float to = 0;
    };

    InputCaret() { Hittable = false; }

    void Draw(Batcher& batcher, const Affine& toWorld, Color shade) override;

    float fontSize = 0;
    /// Absent while the caret blinks off.
    std::optional<float> caret;
    Span selection;
    /// Underlined.
    Span composition;
};

}  // namespace engine

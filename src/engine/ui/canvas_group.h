#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Fades, or takes out of use, everything on and below its node.
class CanvasGroup final : public Component {
public:
    static void Describe(TypeInfo<CanvasGroup>& type);

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }

    /// False lets pointers pass through. Being transparent does not.
    bool BlocksPointer = true;
    bool Interactable = true;

private:
    float alpha = 1;
};

}  // namespace engine

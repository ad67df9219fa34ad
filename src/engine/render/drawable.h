#pragma once

#include "engine/scene/component.h"

namespace engine {

class Batcher;
class Camera;

/// Base of the components that are drawn while they are enabled on an active node.
class Drawable : public Component {
public:
    static void Describe(TypeInfo<Drawable>& type);

    /// Adds its triangles. It may be called for several cameras in a frame, or never, so the
    /// game's behaviour must not hang on it; and it must not add or remove nodes.
    virtual void Draw(Batcher& batcher) = 0;

    /// An overlay is drawn once, after all cameras, in the screen's pixels from the lower left.
    virtual bool IsOverlay() const { return false; }
    /// By default, when the node is on one of the camera's layers.
    virtual bool IsSeenBy(const Camera& camera) const;
    /// Whether a draw now would add nothing, as an emitter with no particle in the air does: a
    /// pass that only serves what is drawn can then be left out.
    virtual bool IsBare() const { return false; }

    /// Higher lies in front; equals are drawn in scene order.
    int SortingOrder = 0;
};

}  // namespace engine

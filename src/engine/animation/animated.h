#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Base of the components that do their work in the frame's Animation phase.
class Animated : public Component {
public:
    void OnEnable() final;

protected:
    /// Lower goes first, so that what a timeline asks of an animator shows in the same frame.
    virtual int AnimationOrder() const { return 0; }

private:
    friend class AnimationRunner;

    virtual void Animate() = 0;

    bool isListed = false;
};

}  // namespace engine

#pragma once

#include "engine/animation/tween.h"
#include "world/prelude.h"

namespace world {

class ObjectMoverTip;

/// Moves its node to and fro between two places, on cue or by itself.
class ObjectMover final : public Component {
public:
    static void Describe(TypeInfo<ObjectMover>& type);

    /// Sets out for the other end, also from half-way.
    void Move();

    void OnCreate() override;
    void OnFrame() override;

    Vec2 targetPos{0};
    Vec2 basicPos{0};
    float Duration = 1;
    /// How long it rests at each end while it moves by itself.
    float WaitTime = 1;
    bool autoMove = false;
    /// `targetPos` counts from `basicPos`.
    bool relative = false;
    /// `basicPos` is where the node begins.
    bool defaultBasicPos = true;
    Ease ease = Ease::InOutQuad;
    Ref<ObjectMoverTip> objectMoverTip;
    bool IsMoving = false;

private:
    Vec2 Destination() const;

    /// The next move is the way back.
    bool moved = false;
    /// Since the last move of its own began.
    float time = 0;
    Tween journey;
};

}  // namespace world

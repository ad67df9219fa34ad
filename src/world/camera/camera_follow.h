/*
 * Holds the settings and the smoothing state of a bounded follower, whose offset and vertical
 * bounds can be changed by operations.
 */
#pragma once

#include "world/prelude.h"

namespace world {

/// Lets its node drift after the figure, within bounds.
class CameraFollow final : public Component {
public:
    static void Describe(TypeInfo<CameraFollow>& type);

    void SetOffect(Vec2 value) { offset = value; }
    void SetMinY(float y) { minY = y; }
    void SetMaxY(float y) { maxY = y; }

    void OnStart() override;
    void OnPhysicsStep() override;

    float smoothTime = 1;
    // These bound the node and not the player. Left at 0 and 0, they hold an unlocked axis at 0.
    float minX = 0;
    float maxX = 0;
    float minY = 0;
    float maxY = 0;
    bool Xlocked = false;
    bool Ylocked = false;
    Vec2 offset{0};

private:
    float Drift(float current, float target, float& speed, float least, float most) const;

    Ref<Node> player;
    Vec2 velocity{0};
};

}  // namespace world

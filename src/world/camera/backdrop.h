#pragma once

#include "world/prelude.h"

namespace world {

/// Makes its node seem far away, by moving it along with the camera.
class Backdrop final : public Component {
public:
    static void Describe(TypeInfo<Backdrop>& type);

    void OnCreate() override { origin = GetNode().Position(); }
    void OnLateFrame() override;

    /// From 0, which stays in the level, to 1, which stays in the view.
    float Distance = 1;
    /// Its height counts from the horizon, and not from the middle of the view.
    bool OnHorizon = false;

private:
    /// Where it is while the camera is at (0, 0).
    Vec2 origin{0};
};

}  // namespace world

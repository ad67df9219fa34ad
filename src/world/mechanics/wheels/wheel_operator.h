#pragma once

#include <vector>

#include "world/prelude.h"

namespace world {

class ColoredWheel;

/// A zone that lights the axis of every wheel in the scene while the figure is in it.
class WheelOperator final : public Component {
public:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override { Light(other, true); }
    void OnTriggerExit(Collider& other) override { Light(other, false); }

private:
    void Light(const Collider& visitor, bool isInside);

    std::vector<Ref<ColoredWheel>> coloredWheels;
};

}  // namespace world

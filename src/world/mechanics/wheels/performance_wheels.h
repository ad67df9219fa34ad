#pragma once

#include <vector>

#include "world/prelude.h"

namespace world {

class ColoredWheel;

/// Wheels that stay hidden until a performance fades them in together.
class PerformanceWheels final : public Component {
public:
    static void Describe(TypeInfo<PerformanceWheels>& type);

    void FadeAppear(float duration);

    void OnStart() override;

    std::vector<Ref<ColoredWheel>> coloredWheels;
};

}  // namespace world

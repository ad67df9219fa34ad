#pragma once

#include <vector>

#include "world/performance/appearable.h"
#include "world/prelude.h"

namespace world {

/// Shows all that can appear on and below its node, one after another.
class PlatformGroup final : public Component, public IAppearable {
public:
    static void Describe(TypeInfo<PlatformGroup>& type);

    void Appear() override { Start(AppearInSuccession(platforms, IntervalTime)); }
    void Disappear() override;

    void OnStart() override;

    bool DisappearOnAwake = false;
    float IntervalTime = 0.1f;

private:
    std::vector<Ref<IAppearable>> platforms;
};

}  // namespace world

#pragma once

#include "world/prelude.h"

namespace world {

/// A zone that fires an event when the figure walks in. Unless it is repeatable, its node is
/// destroyed just after.
class PerformanceTrigger final : public Component {
public:
    static void Describe(TypeInfo<PerformanceTrigger>& type);

    void OnTriggerEnter(Collider& other) override;

    SceneEvent action;
    float Delay = 0;
    bool IsRepeatableTrigger = false;

private:
    void Fire();

    bool isActived = false;
};

}  // namespace world

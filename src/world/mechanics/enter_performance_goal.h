#pragma once

#include "world/prelude.h"

namespace world {

/// Hides its node until every chapter is passed.
class EnterPerformanceGoal final : public Component {
public:
    void OnStart() override;
};

}  // namespace world

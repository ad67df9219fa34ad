#pragma once

#include "world/prelude.h"

namespace world {

/// The way into the final performance, there once every chapter is passed. It walks the figure out
/// of the view to the right.
class PerformanceDoor final : public Component {
public:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace world

#pragma once

#include <vector>

#include "world/prelude.h"

namespace world {

class Pill;

/// Passes a cue on to those of its pills that are still there.
class PillManager final : public Component {
public:
    static void Describe(TypeInfo<PillManager>& type);

    void Drop();
    void Disappear();
    void Pound(float strength);

    void OnLoad() override;

    /// Those below its node, unless the scene lists them.
    std::vector<Ref<Pill>> pills;

private:
    const std::vector<Ref<Pill>>& Remaining();
};

}  // namespace world

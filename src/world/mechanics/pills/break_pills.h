#pragma once

#include <vector>

#include "world/prelude.h"

namespace world {

class BreakPill;

/// Passes a cue on to the breaking pills that are its node's children.
class BreakPills final : public Component {
public:
    static void Describe(TypeInfo<BreakPills>& type);

    void Explode();

    void OnStart() override;

private:
    std::vector<Ref<BreakPill>> breakPills;
};

}  // namespace world

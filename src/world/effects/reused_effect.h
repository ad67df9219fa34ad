#pragma once

#include <vector>

#include "world/prelude.h"

namespace engine {
class Template;
}

namespace world {

/// Copies of one effect's template, such as a puff of dust, each of which serves again once its
/// last use has run its course, instead of being destroyed and made anew: making a copy, and
/// the scene's change that it brings, cost more than the rest of a frame's work.
class ReusedEffect {
public:
    /// A copy at `position` that stays this one's for `seconds` of scaled time: one whose last
    /// use is over, or else a new one at the scene's top level. Its particle systems throw their
    /// burst again.
    Ref<Node> Take(const Asset<engine::Template>& source, Vec2 position, float seconds);

private:
    struct Copy {
        Ref<Node> node;
        double freeFrom;
    };

    std::vector<Copy> copies;
};

}  // namespace world

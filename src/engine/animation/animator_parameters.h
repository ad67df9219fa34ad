#pragma once

#include <map>
#include <string>

namespace engine {

/// A value that an animator's transitions look at. Flags and whole numbers are numbers too.
struct AnimatorParameter {
    float value = 0;
    /// Stays set until a transition uses it up.
    bool isTrigger = false;
};

using AnimatorParameters = std::map<std::string, AnimatorParameter, std::less<>>;

}  // namespace engine

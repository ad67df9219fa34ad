#pragma once

#include <vector>

#include "engine/animation/ease.h"
#include "engine/scene/data.h"

namespace engine {

/// The values of one property at moments, as written in data: a map from times to values, a
/// flip-book, or one value for the whole time. See docs/animation.md.
struct KeyFrames {
    struct Key {
        float time;
        /// Of the way here from the key before.
        Ease ease;
        Data value;
    };

    static KeyFrames Read(const Data& data);

    /// At least one, in the order of their times.
    std::vector<Key> keys;
    /// A flip-book's last frame is shown for a while too, so this may lie past the last key.
    float length = 0;
};

}  // namespace engine

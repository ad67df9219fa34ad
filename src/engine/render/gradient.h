#pragma once

#include <vector>

#include "engine/core/color.h"

namespace engine {

class Data;
struct ReadContext;

/// A colour that changes from 0 to 1, linearly between keys. Colour and alpha have keys of their
/// own, so that one can be replaced and the other kept. Without keys it is opaque white.
struct Gradient {
    struct ColorKey {
        float time = 0;
        Color color;  ///< its alpha multiplies that of the alpha keys
    };
    struct AlphaKey {
        float time = 0;
        float alpha = 1;
    };

    Color Evaluate(float time) const;
    /// In data: a list of [time, colour].
    void ReadFrom(const Data& data, const ReadContext& context);

    std::vector<ColorKey> colorKeys;  ///< in any order
    std::vector<AlphaKey> alphaKeys;  ///< in any order
};

}  // namespace engine

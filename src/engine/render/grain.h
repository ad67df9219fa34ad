#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Lays a still paper grain over all that is drawn on the screen. The grain is not a pass of its
/// own: each draw onto the screen mixes in its share of it, which costs a software rasteriser far
/// less than blending one more screenful over the picture.
class Grain final : public Component {
public:
    static void Describe(TypeInfo<Grain>& type);

    /// How much of the picture the specks replace.
    float Strength = 0.03f;
};

}  // namespace engine

#pragma once

#include <cstdint>

#include "engine/scene/data.h"

namespace engine {

/// A set of the 32 layers that nodes can be on. In data: a list of layer names or numbers.
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {1u << layer}; }
    constexpr bool Has(int layer) const { return (bits >> layer & 1) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    bool operator==(const LayerMask&) const = default;
};

/// The game's settings for the engine, from "project.yaml" among the assets.
class Project {
public:
    Project();

    /// A top-level entry of the file; nothing when it has none.
    const Data& Section(std::string_view name) const;
    /// A layer given by its number, or by a name from the "layers" section.
    int ReadLayer(const Data& layer) const;

private:
    Data settings;
    Data nothing;
};

}  // namespace engine

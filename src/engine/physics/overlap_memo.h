#pragma once

#include <unordered_map>

#include "engine/physics/collider_proxy.h"

namespace engine {

/// Remembers whether two colliders overlapped, so that a pair of which neither has been placed
/// anew since is not tested again: most triggers and most ground stand still.
class OverlapMemo {
public:
    bool Overlap(const ColliderProxy& a, const ColliderProxy& b);
    /// Forgets the pairs that were not asked about since the last call.
    void Sweep();

private:
    struct Entry {
        uint32_t placementOfFirst;
        uint32_t placementOfSecond;
        bool overlaps;
        bool asked;
    };

    std::unordered_map<uint64_t, Entry> entries;
};

}  // namespace engine

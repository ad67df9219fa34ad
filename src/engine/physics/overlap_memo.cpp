#include "engine/physics/overlap_memo.h"

namespace engine {

bool OverlapMemo::Overlap(const ColliderProxy& a, const ColliderProxy& b) {
    // Keyed in the order asked, since the test may round differently the other way round.
    // Serials are never given twice, so a key cannot outlive its pair.
    const uint64_t key = uint64_t{a.Serial()} << 32 | b.Serial();
    auto [entry, isNew] = entries.try_emplace(key);
    Entry& known = entry->second;
    if (isNew || known.placementOfFirst != a.Placement() ||
        known.placementOfSecond != b.Placement()) {
        known = {a.Placement(), b.Placement(), a.Placed().Overlaps(b.Placed()), true};
    }
    known.asked = true;
    return known.overlaps;
}

void OverlapMemo::Sweep() {
    std::erase_if(entries, [](const auto& entry) { return !entry.second.asked; });
    for (auto& [key, entry] : entries) {
        entry.asked = false;
    }
}

}  // namespace engine

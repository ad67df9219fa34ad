#pragma once

#include <memory>
#include <unordered_map>

namespace engine::gl {

/// Holds the GL side of descriptions that know nothing of GL, for as long as each lives, or until
/// it has not been used for a while and can be made again.
template <typename Description, typename Object>
class ObjectCache {
public:
    /// Default-constructs the object at first use.
    Object& For(const Description& description) {
        Entry& entry = entries[&description];
        // An expired owner means that another description has come to live at the same address.
        if (entry.owner.expired())
            entry = {description.shared_from_this(), std::make_unique<Object>()};
        entry.lastUse = frame;
        return *entry.object;
    }

    template <typename Visit>
    void ForEach(Visit visit) const {
        for (const auto& [description, entry] : entries) {
            if (!entry.owner.expired())
                visit(static_cast<const Object&>(*entry.object));
        }
    }

    /// Starts another frame: drops what belongs to descriptions that are gone, and what `leaves`
    /// lets go of, given its description, its object and the frames since it was last used.
    template <typename Leaves>
    void NextFrame(Leaves leaves) {
        ++frame;
        std::erase_if(entries, [&](const auto& item) {
            const Entry& entry = item.second;
            const auto owner = entry.owner.lock();
            return !owner || leaves(*owner, *entry.object, frame - entry.lastUse);
        });
    }

    void DropOrphans() {
        NextFrame([](const Description&, const Object&, long) { return false; });
    }

private:
    struct Entry {
        std::weak_ptr<const Description> owner;
        std::unique_ptr<Object> object;
        long lastUse = 0;
    };

    std::unordered_map<const Description*, Entry> entries;
    long frame = 0;
};

}  // namespace engine::gl

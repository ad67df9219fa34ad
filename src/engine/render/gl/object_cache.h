#pragma once

#include <memory>
#include <unordered_map>

namespace engine::gl {

/// Holds the GL side of descriptions that know nothing of GL, for as long as each lives.
template <typename Description, typename Object>
class ObjectCache {
public:
    /// Default-constructs the object at first use.
    Object& For(const Description& description) {
        Entry& entry = entries[&description];
        // An expired owner means that another description has come to live at the same address.
        if (entry.owner.expired())
            entry = {description.shared_from_this(), std::make_unique<Object>()};
        return *entry.object;
    }

    template <typename Visit>
    void ForEach(Visit visit) const {
        for (const auto& [description, entry] : entries) {
            if (!entry.owner.expired())
                visit(static_cast<const Object&>(*entry.object));
        }
    }

    void DropOrphans() {
        std::erase_if(entries, [](const auto& entry) { return entry.second.owner.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<const Description> owner;
        std::unique_ptr<Object> object;
    };

    std::unordered_map<const Description*, Entry> entries;
};

}  // namespace engine::gl

/*
 * Keeps each service in two vectors: entries, in order of making, drives the phases and the
 * destruction in reverse, while byIndex finds an object by its type's number.
 */
#include "engine/core/services.h"

#include <atomic>
#include <stdexcept>

#include "engine/core/errors.h"

namespace engine {

void Services::RunPhase(Phase phase) {
    // By index, since a service may bring another into being.
    for (size_t i = 0; i < entries.size(); ++i) {
        if (Service* service = entries[i].service) {
            Guarded(nullptr, [&] { service->OnPhase(phase); });
        }
    }
}

void Services::Clear() {
    while (!entries.empty()) {
        const Entry entry = entries.back();
        entries.pop_back();
        // The entry is already gone but byIndex still holds the object, so its destructor can find
        // it, and a service made meanwhile is destroyed by this loop too.
        entry.destroy(entry.object);
        if (byIndex[entry.index] == entry.object) {
            byIndex[entry.index] = nullptr;
        }
    }
}

size_t Services::NextIndex() {
    static std::atomic<size_t> count = 0;
    return count++;
}

void Services::ThrowMissing(const std::type_info& type) {
    throw std::logic_error("the application was given no " + TypeName(type));
}

void Services::Add(Entry entry) {
    if (byIndex.size() <= entry.index) {
        byIndex.resize(entry.index + 1);
    }
    byIndex[entry.index] = entry.object;
    entries.push_back(entry);
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>

namespace analytics {

/// A first-in, first-out queue that is safe on any thread.
template <typename T>
class LockedQueue {
public:
    void Push(T item) {
        const std::scoped_lock lock(mutex);
        items.push_back(std::move(item));
    }

    std::optional<T> Pop() {
        const std::scoped_lock lock(mutex);
        if (items.empty()) {
            return std::nullopt;
        }
        std::optional<T> item(std::in_place, std::move(items.front()));
        items.pop_front();
        return item;
    }

    std::int64_t Count() const {
        const std::scoped_lock lock(mutex);
        return std::ssize(items);
    }

private:
    mutable std::mutex mutex;
    std::deque<T> items;
};

}  // namespace analytics

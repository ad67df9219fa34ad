#pragma once

#include <algorithm>
#include <deque>
#include <vector>

namespace local_service {

/// A list that forgets its oldest items, so that a long session does not grow the service.
template <typename T, size_t Capacity>
class Recent {
public:
    T& Add(T item) {
        if (items.size() == Capacity) {
            items.pop_front();
        }
        return items.emplace_back(std::move(item));
    }

    /// The newest item that `matches`, or nullptr.
    T* Find(auto matches) {
        const auto found = std::find_if(items.rbegin(), items.rend(), matches);
        return found == items.rend() ? nullptr : &*found;
    }

    T* Newest() { return items.empty() ? nullptr : &items.back(); }
    std::vector<T> All() const { return {items.begin(), items.end()}; }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

private:
    std::deque<T> items;
};

}  // namespace local_service

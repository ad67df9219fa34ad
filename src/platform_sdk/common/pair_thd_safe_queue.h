#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <utility>

namespace platform_sdk {

/// A linked queue for any number of producing threads and one consumer. Finding it empty, which
/// happens in nearly every frame, takes no lock.
template <typename T>
class PairThdSafeQueue {
public:
    PairThdSafeQueue() = default;
    PairThdSafeQueue(const PairThdSafeQueue&) = delete;
    PairThdSafeQueue& operator=(const PairThdSafeQueue&) = delete;

    ~PairThdSafeQueue() {
        Clear();
        delete m_Head;
    }

    void Enqueue(T item) {
        Node* node = new Node{std::move(item)};
        const std::lock_guard lock(mutex);
        m_Tail->Next = node;
        m_Tail = node;
    }

    std::optional<T> Dequeue() {
        Node* first = m_Head->Next;
        if (first == nullptr) {
            return std::nullopt;
        }
        {
            const std::lock_guard lock(mutex);
            delete std::exchange(m_Head, first);
        }
        return std::exchange(first->Item, std::nullopt);
    }

    bool IsEmpty() const { return m_Head->Next == nullptr; }

    void Clear() {
        while (Dequeue()) {
        }
    }

private:
    struct Node {
        std::optional<T> Item;
        std::atomic<Node*> Next = nullptr;
    };

    std::mutex mutex;
    Node* m_Head = new Node;  // holds no item, so that the two ends never need the same link
    Node* m_Tail = m_Head;
};

}  // namespace platform_sdk

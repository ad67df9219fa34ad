#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace analytics {

/// A background thread that starts at most once, and whose end can be asked for and watched
/// without waiting for it. Destroying it asks and joins. Safe on any thread.
class Worker {
public:
    using Body = std::function<void(const std::stop_token& stop)>;
    using Deadline = std::chrono::steady_clock::time_point;

    explicit Worker(Body body) : body(std::move(body)) {}

    /// Does nothing when the thread was started before.
    void Start();
    void RequestStop();

    bool IsRunning() const;
    void WaitUntil(Deadline deadline) const;

private:
    void Run(const std::stop_token& stop);

    Body body;
    mutable std::mutex mutex;
    mutable std::condition_variable ended;
    bool running = false;
    std::jthread thread;
};

}  // namespace analytics

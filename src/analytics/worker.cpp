/*
 * Runs the body on a thread and keeps a flag, under one mutex, that tells whether it is still
 * going.
 */
#include "analytics/worker.h"

#include "analytics/log.h"

namespace analytics {

void Worker::Start() {
    const std::scoped_lock lock(mutex);
    if (!thread.joinable()) {
        thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
        // Run needs this lock to clear the flag, so even a body that ends at once cannot clear it
        // before it is set.
        running = true;
    }
}

void Worker::RequestStop() {
    std::unique_lock lock(mutex);
    std::stop_source source = thread.get_stop_source();
    lock.unlock();
    // Stop callbacks run inside this call, so the mutex is free by then.
    source.request_stop();
}

bool Worker::IsRunning() const {
    const std::scoped_lock lock(mutex);
    return running;
}

void Worker::WaitUntil(Deadline deadline) const {
    std::unique_lock lock(mutex);
    ended.wait_until(lock, deadline, [this] { return !running; });
}

void Worker::Run(const std::stop_token& stop) {
    LogFailure("An analytics worker ended", [&] { body(stop); });
    const std::scoped_lock lock(mutex);
    running = false;
    ended.notify_all();
}

}  // namespace analytics

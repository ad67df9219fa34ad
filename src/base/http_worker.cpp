#include "base/http_worker.h"

#include <utility>

#include "base/log.h"

namespace base {

HttpPool::Id HttpWorker::Submit(HttpRequest request, Completion completion) {
    const std::scoped_lock lock(mutex);
    if (!thread.joinable()) {
        pool.emplace();
        thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }
    const HttpPool::Id id = ++lastId;
    inFlight.emplace(id, std::move(completion));
    orders.push_back({id, std::move(request)});
    pool->Wake();
    return id;
}

void HttpWorker::Cancel(HttpPool::Id id) {
    const std::scoped_lock lock(mutex);
    if (inFlight.erase(id) > 0) {
        orders.push_back({id, std::nullopt});
        pool->Wake();
        settled.notify_all();
    }
}

int HttpWorker::InFlight() const {
    const std::scoped_lock lock(mutex);
    return static_cast<int>(inFlight.size());
}

bool HttpWorker::WaitUntilIdle(std::chrono::milliseconds limit) const {
    std::unique_lock lock(mutex);
    return settled.wait_for(lock, limit, [this] { return inFlight.empty(); });
}

void HttpWorker::Run(const std::stop_token& stop) {
    const std::stop_callback wakeOnStop(stop, [this] { pool->Wake(); });
    while (!stop.stop_requested()) {
        CarryOutOrders();
        for (auto& finished : pool->Advance()) {
            Complete(std::move(finished));
        }
    }
}

void HttpWorker::CarryOutOrders() {
    std::unique_lock lock(mutex);
    auto taken = std::exchange(orders, {});
    lock.unlock();

    for (auto& [id, request] : taken) {
        if (request) {
            pool->Add(id, std::move(*request));
        } else {
            pool->Remove(id);
        }
    }
}

void HttpWorker::Complete(HttpPool::Finished finished) {
    std::unique_lock lock(mutex);
    const auto entry = inFlight.find(finished.id);
    if (entry == inFlight.end()) {
        return;
    }
    // The entry stays for now: whoever waits for idleness must see what the completion did.
    Completion completion = std::exchange(entry->second, nullptr);
    lock.unlock();

    try {
        completion(std::move(finished.response));
    } catch (const std::exception& error) {
        Log(LogLevel::Exception, fmt::format("In a web request's completion: {}", error.what()));
    }
    completion = nullptr;

    lock.lock();
    inFlight.erase(finished.id);
    settled.notify_all();
}

}  // namespace base

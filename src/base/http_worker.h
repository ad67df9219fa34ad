#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "base/http_pool.h"

namespace base {

/// The thread behind an HttpClient. All operations are safe on any thread.
class HttpWorker {
public:
    using Completion = std::function<void(HttpResponse response)>;

    HttpPool::Id Submit(HttpRequest request, Completion completion);
    /// The completion is not called, unless it is running already.
    void Cancel(HttpPool::Id id);

    int InFlight() const;
    bool WaitUntilIdle(std::chrono::milliseconds limit) const;

private:
    /// A request to start or, without one, the order to abandon it.
    struct Order {
        HttpPool::Id id;
        std::optional<HttpRequest> request;
    };

    void Run(const std::stop_token& stop);
    void CarryOutOrders();
    void Complete(HttpPool::Finished finished);

    mutable std::mutex mutex;
    mutable std::condition_variable settled;
    HttpPool::Id lastId = 0;
    std::vector<Order> orders;
    std::map<HttpPool::Id, Completion> inFlight;
    std::optional<HttpPool> pool;  // made with the thread, which alone drives it
    std::jthread thread;           // last, so that it is joined before the rest goes
};

}  // namespace base

/*
 * Passes requests to an HttpWorker and brings the answers of Start back to the main thread. The
 * worker fulfils a promise, and Step moves the arrived value from the future into the State that
 * the HttpTransfer reads. The client watches each State weakly, so dropping the last HttpTransfer
 * destroys it and cancels the request.
 */
#include "base/http_client.h"

#include <algorithm>

#include <future>
#include <optional>

#include "base/http_worker.h"

namespace base {

struct HttpTransfer::State {
    ~State() {
        // The weak reference lets a transfer outlive the worker, when there is nothing left to
        // cancel.
        if (const auto alive = worker.lock()) {
            alive->Cancel(id);
        }
    }

    std::weak_ptr<HttpWorker> worker;
    HttpPool::Id id = 0;
    std::future<HttpResponse> arriving;
    std::optional<HttpResponse> response;
};

HttpTransfer::HttpTransfer(std::shared_ptr<State> state) : state(std::move(state)) {}

bool HttpTransfer::IsDone() const {
    return state->response.has_value();
}

const HttpResponse& HttpTransfer::Response() const {
    if (!IsDone()) {
        throw std::logic_error("The request is not done yet");
    }
    return *state->response;
}

HttpClient::HttpClient() : worker(std::make_shared<HttpWorker>()) {}

HttpClient::~HttpClient() = default;

HttpTransfer HttpClient::Start(HttpRequest request) {
    // The completion shares the promise, so it can still deliver after the State is gone.
    const auto answer = std::make_shared<std::promise<HttpResponse>>();
    const auto state = std::make_shared<HttpTransfer::State>();
    state->worker = worker;
    state->arriving = answer->get_future();
    state->id = worker->Submit(std::move(request), [answer](HttpResponse response) {
        answer->set_value(std::move(response));
    });
    watched.push_back(state);
    return HttpTransfer(state);
}

void HttpClient::Send(HttpRequest request, Completion onWorker) {
    worker->Submit(std::move(request), std::move(onWorker));
}

void HttpClient::Step() {
    std::erase_if(watched, [](const std::weak_ptr<HttpTransfer::State>& transfer) {
        const auto state = transfer.lock();
        if (state &&
            state->arriving.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            state->response = state->arriving.get();
        }
        // An answered transfer leaves the list in the same pass, because get() has emptied its
        // future and waiting on that again would be undefined.
        return !state || state->response;
    });
}

int HttpClient::InFlight() const {
    return worker->InFlight();
}

int HttpClient::Unanswered() const {
    return static_cast<int>(std::ranges::count_if(watched, [](const auto& transfer) {
        // Dropped transfers stay listed until the next Step, so they are passed over here.
        const auto state = transfer.lock();
        return state && !state->response;
    }));
}

bool HttpClient::WaitUntilIdle(std::chrono::milliseconds limit) const {
    return worker->WaitUntilIdle(limit);
}

}  // namespace base

#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "base/http.h"

namespace base {

class HttpWorker;

/// A request that the main thread watches from frame to frame. Dropping it abandons the request.
class HttpTransfer {
public:
    /// Changes only inside HttpClient::Step, so never in the call that started the request.
    bool IsDone() const;
    /// Throws while the request is not done.
    const HttpResponse& Response() const;

private:
    friend class HttpClient;
    struct State;

    explicit HttpTransfer(std::shared_ptr<State> state);

    std::shared_ptr<State> state;
};

/// Runs web requests beside the main thread, on one worker that starts with the first of them.
/// Destroying it abandons what is still in flight and joins the worker.
class HttpClient {
public:
    using Completion = std::function<void(HttpResponse response)>;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Starts a request whose answer the main thread picks up.
    [[nodiscard]] HttpTransfer Start(HttpRequest request);

    /// Starts a request and calls `onWorker` with its outcome, on the worker thread.
    void Send(HttpRequest request, Completion onWorker);

    /// Lets the transfers whose answers have arrived show them. Call it once a frame.
    void Step();

    /// Requests of Start and Send that still wait for the network or are inside their completion.
    int InFlight() const;
    /// Requests of Start whose answers have not yet been shown, though someone still waits.
    int Unanswered() const;

    /// Blocks until nothing is in flight, which lets a driver hold virtual time still.
    /// False when `limit` passed first.
    bool WaitUntilIdle(std::chrono::milliseconds limit = std::chrono::minutes(1)) const;

private:
    std::shared_ptr<HttpWorker> worker;
    std::vector<std::weak_ptr<HttpTransfer::State>> watched;
};

}  // namespace base

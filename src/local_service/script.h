#pragma once

#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <optional>

#include "base/clock.h"
#include "base/json.h"
#include "local_service/exchange.h"
#include "local_service/recent.h"

namespace local_service {

/// How the requests for a path are to be treated, where that differs from the usual.
struct Rule {
    std::string path;
    base::Duration delay{};
    std::optional<Reply> reply;
    std::function<void(base::Json& answer)> change;
};

/// Stands between the server and the endpoints: notes each request, and applies the rules that
/// a test has laid down. Safe on any thread.
class Script {
public:
    using Endpoint = std::function<Reply(const Request& request)>;

    explicit Script(const base::Clock& clock) : clock(clock) {}

    Reply Serve(const Request& request, const Endpoint& endpoint);

    void Add(Rule rule);
    /// Drops the rules for that path and those below it.
    void Remove(std::string_view path);
    int CountHeld(std::string_view exceptPath) const;
    std::vector<Request> Requests(std::string_view path) const;
    bool WaitForRequests(std::string_view path, size_t count,
                         std::chrono::milliseconds limit) const;

private:
    struct Arrival {
        const Request* request;
        base::Duration time;
    };

    const Rule* RuleFor(const Request& request) const;
    bool IsHeld(const Arrival& arrival) const;
    std::vector<Request> Matching(std::string_view path) const;

    const base::Clock& clock;
    mutable std::mutex mutex;
    mutable std::condition_variable arrived;
    std::vector<Rule> rules;
    std::list<Arrival> waiting;
    Recent<Request, 1000> journal;
};

}  // namespace local_service

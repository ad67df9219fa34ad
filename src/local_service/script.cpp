#include "local_service/script.h"

#include <ranges>

namespace local_service {

Reply Script::Serve(const Request& request, const Endpoint& endpoint) {
    std::unique_lock lock(mutex);
    journal.Add(request);
    arrived.notify_all();

    const auto arrival = waiting.insert(waiting.end(), {&request, clock.Monotonic()});
    while (IsHeld(*arrival) && !request.hungUp.stop_requested()) {
        // Either the clock or a new rule can end the wait, and the clock tells nobody.
        arrived.wait_for(lock, std::chrono::milliseconds(1));
    }
    waiting.erase(arrival);
    if (request.hungUp.stop_requested()) {
        // What the answer would change must not happen for a client that never hears of it.
        return {.broken = true};
    }

    // The lock is kept, so that whoever has seen a request arrive also sees what it brought.
    const Rule* rule = RuleFor(request);
    if (rule != nullptr && rule->reply) {
        return *rule->reply;
    }
    Reply reply = endpoint(request);
    if (rule != nullptr && rule->change) {
        base::Json answer = base::Json::Parse(reply.body).value_or(base::Json());
        rule->change(answer);
        reply.body = answer.Dump();
    }
    return reply;
}

void Script::Add(Rule rule) {
    const std::scoped_lock lock(mutex);
    rules.push_back(std::move(rule));
}

void Script::Remove(std::string_view path) {
    const std::scoped_lock lock(mutex);
    std::erase_if(rules, [&](const Rule& rule) { return Request{.path = rule.path}.IsFor(path); });
}

int Script::CountHeld(std::string_view exceptPath) const {
    const std::scoped_lock lock(mutex);
    return std::ranges::count_if(waiting, [&](const Arrival& arrival) {
        return IsHeld(arrival) && !arrival.request->IsFor(exceptPath);
    });
}

std::vector<Request> Script::Requests(std::string_view path) const {
    const std::scoped_lock lock(mutex);
    return Matching(path);
}

bool Script::WaitForRequests(std::string_view path, size_t count,
                             std::chrono::milliseconds limit) const {
    std::unique_lock lock(mutex);
    return arrived.wait_for(lock, limit, [&] { return Matching(path).size() >= count; });
}

const Rule* Script::RuleFor(const Request& request) const {
    for (const Rule& rule : rules | std::views::reverse) {
        if (request.IsFor(rule.path)) {
            return &rule;
        }
    }
    return nullptr;
}

bool Script::IsHeld(const Arrival& arrival) const {
    const Rule* rule = RuleFor(*arrival.request);
    return rule != nullptr && clock.Monotonic() - arrival.time < rule->delay;
}

std::vector<Request> Script::Matching(std::string_view path) const {
    std::vector<Request> found;
    std::ranges::copy_if(journal, std::back_inserter(found),
                         [&](const Request& request) { return request.IsFor(path); });
    return found;
}

}  // namespace local_service

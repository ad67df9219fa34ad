#include "local_service/api/router.h"

#include "base/log.h"

namespace local_service {

Router::Router() {
    AddSites(*this);
    AddReports(*this);
    AddPlatformLogin(*this);
    AddPassportLogin(*this);
    AddPassportAccount(*this);
    AddPassportPassword(*this);
    AddPayment(*this);
}

void Router::Get(std::string path, Endpoint endpoint) {
    routes.push_back({"GET", std::move(path), std::move(endpoint)});
}

void Router::Post(std::string path, Endpoint endpoint) {
    routes.push_back({"POST", std::move(path), std::move(endpoint)});
}

Reply Router::Serve(State& state, const Request& request) const {
    const auto route = std::ranges::find_if(
        routes, [&](const Route& candidate) { return request.IsFor(candidate.path); });
    if (route == routes.end()) {
        return {.status = 404};
    }
    if (route->method != request.method) {
        return {.status = 405};
    }
    try {
        return route->endpoint(state, request);
    } catch (const std::exception& error) {
        base::LogError("The local service failed at {}: {}", route->path, error.what());
        return {.status = 500};
    }
}

}  // namespace local_service

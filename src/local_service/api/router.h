#pragma once

#include <functional>
#include <vector>

#include "local_service/exchange.h"
#include "local_service/state.h"

namespace local_service {

inline constexpr const char* AnalyticsPath = "/bisdk/batchpush";

/// Hands each request to its endpoint.
class Router {
public:
    using Endpoint = std::function<Reply(State& state, const Request& request)>;

    /// Knows all of the service's endpoints.
    Router();

    // An endpoint also gets the paths below its own.
    void Get(std::string path, Endpoint endpoint);
    void Post(std::string path, Endpoint endpoint);

    Reply Serve(State& state, const Request& request) const;

private:
    struct Route {
        std::string method;
        std::string path;
        Endpoint endpoint;
    };

    std::vector<Route> routes;
};

// Each is defined in the file of its name.
void AddSites(Router& router);
void AddReports(Router& router);
void AddPlatformLogin(Router& router);
void AddPassportLogin(Router& router);
void AddPassportAccount(Router& router);
void AddPassportPassword(Router& router);
void AddPayment(Router& router);

/// The addresses of a deployment whose every server is at `url`.
void FillAddresses(base::Deployment& deployment, const std::string& url);

/// A plain page for the browser. Title and content are HTML, never a client's text.
Reply Page(std::string_view title, std::string_view content);

}  // namespace local_service

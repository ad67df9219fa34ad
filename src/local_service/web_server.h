#pragma once

#include <functional>
#include <memory>
#include <thread>

#include "local_service/exchange.h"

namespace local_service {

/// An HTTP server on a free port of the loopback address.
class WebServer {
public:
    /// Runs on one of a fixed number of threads; a request that its client has given up on has
    /// `hungUp` triggered.
    using Handler = std::function<Reply(const Request& request)>;

    /// Takes the port. Throws std::runtime_error when there is none.
    WebServer();
    /// Cuts the open connections, and waits for the handlers that are running.
    ~WebServer();

    /// "http://127.0.0.1:PORT"
    const std::string& Url() const { return url; }
    /// Connections accepted and not yet closed.
    int OpenConnections() const;
    void Start(Handler handler);

private:
    class Http;

    std::unique_ptr<Http> http;
    std::string url;
    std::thread listener;
};

}  // namespace local_service

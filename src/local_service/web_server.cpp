#include "local_service/web_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <future>
#include <list>
#include <stop_token>

#include "base/text.h"
#include "base/url.h"
#include "local_service/connection_gate.h"

namespace local_service {
namespace {

constexpr const char* Loopback = "127.0.0.1";
constexpr size_t MaxBodySize = 1 << 20;

/// Runs the library's task for an accepted connection at once, on the listening thread: all
/// that it does is hand the socket to the gate.
class HandOver final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> admit) override { admit(); }
    void shutdown() override {}
};

/// Tells the handlers of the request that a thread of the gate serves whether its client is gone.
thread_local std::stop_token clientGone;

/// The library's own reading turns '+' into a blank, but the clients send Base64 unescaped.
void ReadPairs(std::string_view text, Params& params) {
    for (const std::string& pair : base::Split(text, "&")) {
        if (const size_t equals = pair.find('='); equals != std::string::npos) {
            params[base::UnescapeUrl(pair.substr(0, equals))] =
                base::UnescapeUrl(pair.substr(equals + 1));
        }
    }
}

Request Describe(const httplib::Request& raw, std::string body) {
    Request request{
        .method = raw.method, .path = raw.path, .body = std::move(body), .hungUp = clientGone};
    if (const size_t mark = raw.target.find('?'); mark != std::string::npos) {
        request.query = raw.target.substr(mark + 1);
    }
    ReadPairs(request.query, request.params);
    if (raw.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded")) {
        ReadPairs(request.body, request.params);
    } else {
        request.params.merge(ReadJsonFields(request.body));
    }
    return request;
}

void Write(const Reply& reply, httplib::Response& response) {
    response.status = reply.status;
    if (reply.broken) {
        // Promise a byte, and never send it.
        response.set_content_provider(1, reply.contentType,
                                      [](size_t, size_t, httplib::DataSink&) { return false; });
    } else {
        response.set_content(reply.body, reply.contentType);
    }
}

}  // namespace

/// Serves one request on each connection, from the threads of a gate. The library by itself
/// starts a thread for every connection, and waits seconds for a silent one, such as a browser
/// opens ahead of need.
class WebServer::Http final : public httplib::Server {
public:
    Http()
        : gate(std::make_unique<ConnectionGate>(std::bind_front(&Http::Serve, this), Limits())) {}

    /// Cuts the open connections, and waits for the handlers that are running.
    void CloseGate() { gate.reset(); }

    int OpenConnections() const { return gate ? gate->OpenConnections() : 0; }

private:
    static ConnectionGate::Limits Limits() { return {}; }

    bool process_and_close_socket(socket_t socket) override {
        gate->Admit(socket);
        return true;
    }

    void Serve(int socket, std::stop_token hungUp) {
        clientGone = std::move(hungUp);
        // Despite its name, this only wraps the socket in the library's stream.
        httplib::detail::process_client_socket(
            socket, read_timeout_sec_, read_timeout_usec_, write_timeout_sec_, write_timeout_usec_,
            [this](httplib::Stream& stream) {
                bool wasClosed = false;
                return process_request(stream, /*close_connection=*/true, wasClosed, nullptr);
            });
        clientGone = {};
    }

    std::unique_ptr<ConnectionGate> gate;
};

WebServer::WebServer() : http(std::make_unique<Http>()) {
    http->new_task_queue = [] { return new HandOver; };
    http->set_tcp_nodelay(true);
    http->set_payload_max_length(MaxBodySize);

    // This also replaces the default options, which would let another process share the port.
    const auto socket = std::make_shared<socket_t>();
    http->set_socket_options([socket](socket_t opened) { *socket = opened; });
    const int port = http->bind_to_any_port(Loopback);
    if (port < 0) {
        throw std::runtime_error("The local service found no free loopback port");
    }
    // The library queues five connections; the burst at a launch would wait a second for a retry.
    ::listen(*socket, SOMAXCONN);
    url = fmt::format("http://{}:{}", Loopback, port);
}

int WebServer::OpenConnections() const {
    return http->OpenConnections();
}

WebServer::~WebServer() {
    if (listener.joinable()) {
        http->stop();
        listener.join();
        http->CloseGate();
    }
}

void WebServer::Start(Handler handler) {
    http->Get(".*", [handler](const httplib::Request& raw, httplib::Response& response) {
        Write(handler(Describe(raw, "")), response);
    });
    // Read by hand, since the library refuses forms of more than 8 KB.
    http->Post(".*", [handler](const httplib::Request& raw, httplib::Response& response,
                               const httplib::ContentReader& read) {
        std::string body;
        const auto append = [&](const char* data, size_t size) {
            return body.append(data, size).size() <= MaxBodySize;
        };
        if (raw.is_multipart_form_data() || !read(append)) {
            Write({.status = 400}, response);
            return;
        }
        Write(handler(Describe(raw, std::move(body))), response);
    });
    // A '?' may stand inside a query, as in a callback address, but the library refuses it.
    http->set_error_handler(httplib::Server::HandlerWithResponse(
        [handler](const httplib::Request& raw, httplib::Response& response) {
            if (raw.method != "GET" || !raw.headers.empty() ||
                std::ranges::count(raw.target, '?') < 2) {
                return httplib::Server::HandlerResponse::Unhandled;
            }
            Write(handler(Describe(raw, "")), response);
            return httplib::Server::HandlerResponse::Handled;
        }));
    listener = std::thread([this] { http->listen_after_bind(); });
    // A stop that comes before the server runs would be lost.
    while (!http->is_running()) {
        std::this_thread::yield();
    }
}

}  // namespace local_service

#include "local_service/web_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <future>
#include <list>
#include <stop_token>

#include "base/text.h"
#include "base/url.h"

namespace local_service {
namespace {

constexpr const char* Loopback = "127.0.0.1";
constexpr size_t MaxBodySize = 1 << 20;

/// Unlike a pool, this costs nothing at the start and cannot be used up by requests that hang.
class ThreadPerConnection final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> serve) override {
        running.remove_if([](const std::future<void>& connection) {
            return connection.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        running.push_back(std::async(std::launch::async, std::move(serve)));
    }

    void shutdown() override { running.clear(); }

private:
    std::list<std::future<void>> running;
};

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
    Request request{.method = raw.method, .path = raw.path, .body = std::move(body)};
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

/// Serves one request on each connection, and can hang up on those that are open. The library by
/// itself waits seconds for a silent one, such as a browser opens ahead of need.
class WebServer::Http final : public httplib::Server {
public:
    void HangUp() { closing.request_stop(); }

private:
    bool process_and_close_socket(socket_t socket) override {
        const bool wasServed = Serve(socket);
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        return wasServed;
    }

    bool Serve(socket_t socket) {
        const std::stop_callback hangUp(closing.get_token(),
                                        [socket] { ::shutdown(socket, SHUT_RDWR); });
        // Despite its name, this only wraps the socket in the library's stream.
        return httplib::detail::process_client_socket(
            socket, read_timeout_sec_, read_timeout_usec_, write_timeout_sec_, write_timeout_usec_,
            [this](httplib::Stream& stream) {
                bool wasClosed = false;
                return process_request(stream, /*close_connection=*/true, wasClosed, nullptr);
            });
    }

    std::stop_source closing;
};

WebServer::WebServer() : http(std::make_unique<Http>()) {
    http->new_task_queue = [] { return new ThreadPerConnection; };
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

WebServer::~WebServer() {
    if (listener.joinable()) {
        http->stop();
        http->HangUp();
        listener.join();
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

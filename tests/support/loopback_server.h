#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace support {

/// One request, as it reached a LoopbackServer.
struct ReceivedRequest {
    std::string method;
    std::string path;
    std::string query;                           // as it was sent, without the '?'
    std::map<std::string, std::string> params;   // the query, unescaped; '+' stays '+'
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
};

struct Reply {
    int status = 200;
    std::string body;
    std::map<std::string, std::string> headers;
    /// The status line and headers go out, and then the connection is cut before the body.
    bool cutOff = false;
};

/// A web server on a free loopback port that answers as the test tells it to and remembers what
/// it was asked. A later rule for a path replaces the earlier one; a path without a rule gets that
/// of the path "*", or else 404. All operations are safe on any thread.
class LoopbackServer {
public:
    /// Runs on one of the server's threads, possibly beside other handlers.
    using Handler = std::function<Reply(const ReceivedRequest& request)>;

    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT", followed by `path`.
    std::string Url(std::string_view path = "") const;
    /// An address at which connections are refused.
    static std::string DeadUrl(std::string_view path = "");

    void On(std::string path, Handler handler);
    void Answer(std::string path, std::string body, int status = 200);
    /// Keeps the requests for `path` waiting until it gets another rule, which then answers them.
    void Hang(std::string path);
    /// Passes the requests for `path` on to another server, and its answers back.
    void Forward(std::string path, std::string baseUrl);

    /// In the order of their arrival. Without a path, all of them.
    std::vector<ReceivedRequest> Requests(std::string_view path = "") const;
    /// Blocks until `count` requests for `path` have arrived. False when `limit` passed first.
    bool WaitForRequests(std::string_view path, size_t count = 1,
                         std::chrono::milliseconds limit = std::chrono::minutes(1)) const;

private:
    class Server;
    std::unique_ptr<Server> server;
};

}  // namespace support

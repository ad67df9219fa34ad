/*
 * Serves HTTP on a loopback port for tests, with answers chosen by rules that can change while
 * requests are waiting. Each request is turned into a ReceivedRequest, recorded, and then held
 * until its path has a handler that can answer. One mutex guards the rules and the record, and one
 * condition variable announces changes to either. The public class only passes calls on to the
 * inner Server.
 */
#include "support/loopback_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <sstream>
#include <thread>

#include "base/text.h"
#include "base/url.h"

namespace support {
namespace {

std::map<std::string, std::string> ParseQuery(const std::string& query) {
    std::map<std::string, std::string> params;
    std::istringstream pairs(query);
    for (std::string pair; std::getline(pairs, pair, '&');) {
        const size_t equals = pair.find('=');
        // Without '=' the whole pair is the name: "a=1&b" gives a as "1" and b as empty. When a
        // name is repeated, the last value wins.
        params[base::UnescapeUrl(pair.substr(0, equals))] =
            equals == pair.npos ? "" : base::UnescapeUrl(pair.substr(equals + 1));
    }
    return params;
}

ReceivedRequest Describe(const httplib::Request& request) {
    ReceivedRequest received{.method = request.method, .path = request.path, .body = request.body};
    if (const size_t mark = request.target.find('?'); mark != std::string::npos) {
        received.query = request.target.substr(mark + 1);
        received.params = ParseQuery(received.query);
    }
    for (const auto& [name, value] : request.headers) {
        // Of several headers with the same name, only the last one is kept.
        received.headers[base::ToLower(name)] = value;
    }
    return received;
}

}  // namespace

class LoopbackServer::Server {
public:
    Server() {
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            Reply reply = Serve(Describe(request));
            response.status = reply.status;
            response.headers.insert(reply.headers.begin(), reply.headers.end());
            if (reply.cutOff) {
                // One byte is promised and the provider gives up without sending it, so the client
                // sees the connection break. The reply's body is not used.
                response.set_content_provider(
                    1, "text/plain", [](size_t, size_t, httplib::DataSink&) { return false; });
            } else {
                response.body = std::move(reply.body);
            }
        };
        // Rules go by path alone, so a handler that cares about the method has to look at it.
        http.Get(".*", serve);
        http.Post(".*", serve);
        // An idle connection that is kept alive would hold up the server's end for seconds.
        http.set_keep_alive_max_count(1);
        http.set_tcp_nodelay(true);
        port = http.bind_to_any_port("127.0.0.1");
        if (port < 0) {
            throw std::runtime_error("No loopback port is free");
        }
        listener = std::thread([this] { http.listen_after_bind(); });
        // A stop that comes before the server runs would be lost.
        while (!http.is_running()) {
            std::this_thread::yield();
        }
    }

    ~Server() {
        {
            const std::scoped_lock lock(mutex);
            // With no rules left, each waiting request falls through to the 404 handler and its
            // thread can finish. Otherwise a path set to hang would block the join below.
            rules.clear();
        }
        changed.notify_all();
        http.stop();
        listener.join();
    }

    int Port() const { return port; }

    /// An empty handler makes requests wait.
    void SetRule(std::string path, Handler handler) {
        const std::scoped_lock lock(mutex);
        rules[std::move(path)] = std::move(handler);
        changed.notify_all();
    }

    std::vector<ReceivedRequest> Requests(std::string_view path) {
        const std::scoped_lock lock(mutex);
        return Matching(path);
    }

    bool WaitForRequests(std::string_view path, size_t count, std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex);
        // Requests that came before this call count as well. To wait for one more after two, ask
        // for three.
        return changed.wait_for(lock, limit, [&] { return Matching(path).size() >= count; });
    }

private:
    Reply Serve(const ReceivedRequest& request) {
        std::unique_lock lock(mutex);
        // Recorded before the wait for a rule, so a test can see that a hanging request has
        // arrived.
        received.push_back(request);
        changed.notify_all();
        Handler handler;
        changed.wait(lock, [&] {
            // Takes a copy under the lock, so a rule replaced later does not pull the handler away
            // while it runs.
            handler = RuleFor(request.path);
            return handler != nullptr;
        });
        // Handlers run unlocked. They may take long or set rules on this same server, which would
        // deadlock if the mutex were still held.
        lock.unlock();
        return handler(request);
    }

    Handler RuleFor(const std::string& path) const {
        // An empty handler still counts as a rule: a path set to hang waits even when "*" has an
        // answer.
        const auto rule = rules.contains(path) ? rules.find(path) : rules.find("*");
        if (rule == rules.end()) {
            return [](const ReceivedRequest&) { return Reply{404}; };
        }
        return rule->second;
    }

    std::vector<ReceivedRequest> Matching(std::string_view path) const {
        std::vector<ReceivedRequest> found;
        std::ranges::copy_if(received, std::back_inserter(found), [&](const auto& request) {
            return path.empty() || request.path == path;
        });
        return found;
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, Handler> rules;
    std::vector<ReceivedRequest> received;
    httplib::Server http;
    int port = 0;
    std::thread listener;
};

LoopbackServer::LoopbackServer() : server(std::make_unique<Server>()) {}

// Defined here because the unique_ptr needs the complete Server to delete it.
LoopbackServer::~LoopbackServer() = default;

std::string LoopbackServer::Url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", server->Port(), path);
}

std::string LoopbackServer::DeadUrl(std::string_view path) {
    // A privileged port, so no other test can ever be given it.
    return fmt::format("http://127.0.0.1:1{}", path);
}

void LoopbackServer::On(std::string path, Handler handler) {
    server->SetRule(std::move(path), std::move(handler));
}

void LoopbackServer::Answer(std::string path, std::string body, int status) {
    On(std::move(path),
       [reply = Reply{status, std::move(body)}](const ReceivedRequest&) { return reply; });
}

void LoopbackServer::Hang(std::string path) {
    // The null pointer becomes an empty handler, which Serve keeps waiting on.
    server->SetRule(std::move(path), nullptr);
}

void LoopbackServer::Forward(std::string path, std::string baseUrl) {
    On(std::move(path), [baseUrl = std::move(baseUrl)](const ReceivedRequest& request) {
        // Each request gets its own client, since handlers may run side by side.
        httplib::Client client(baseUrl);
        client.set_read_timeout(std::chrono::seconds(30));
        httplib::Headers headers;
        for (const auto& [name, value] : request.headers) {
            // The client writes these two itself, for the new host and body. Comparing in lower
            // case is enough because Describe has lowered the names.
            if (name != "host" && name != "content-length") {
                headers.emplace(name, value);
            }
        }
        const std::string target =
            request.query.empty() ? request.path : request.path + "?" + request.query;
        const std::string type =
            request.headers.contains("content-type") ? request.headers.at("content-type") : "";
        const httplib::Result result = request.method == "POST"
                                           ? client.Post(target, headers, request.body, type)
                                           : client.Get(target, headers);
        if (!result) {
            // If the other server gives no answer, the caller gets a broken connection too, not a
            // complete 502 page.
            return Reply{.status = 502, .cutOff = true};
        }
        Reply reply{.status = result->status, .body = result->body};
        // Of the answer's headers only the content type is passed back.
        if (result->has_header("Content-Type")) {
            reply.headers["Content-Type"] = result->get_header_value("Content-Type");
        }
        return reply;
    });
}

std::vector<ReceivedRequest> LoopbackServer::Requests(std::string_view path) const {
    return server->Requests(path);
}

bool LoopbackServer::WaitForRequests(std::string_view path, size_t count,
                                     std::chrono::milliseconds limit) const {
    return server->WaitForRequests(path, count, limit);
}

}  // namespace support

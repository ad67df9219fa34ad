#include "local_service/connection_gate.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

namespace local_service {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view Refusal =
    "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

/// A connection that the gate holds, from its admission to its closing.
struct Connection {
    int socket;
    Clock::time_point deadline;
    std::stop_source hangUp;
    bool isServed = false;
    bool isFinished = false;
};

}  // namespace

struct ConnectionGate::State {
    State(Serve serve, Limits limits) : serve(std::move(serve)), limits(limits) {}

    /// Waits for bytes on the silent connections and for the end of the others, and cuts them
    /// when their time is up. Only this thread removes connections, so the others may keep
    /// pointers to them.
    void Watch() {
        std::vector<pollfd> polled;
        std::vector<Connection*> watched;
        while (true) {
            {
                const std::scoped_lock lock(mutex);
                if (stopping) {
                    return;
                }
                CloseFinished();
                CutOverdue();
                polled.assign(1, {wake, POLLIN, 0});
                watched.assign(1, nullptr);
                for (Connection& connection : open) {
                    if (!connection.isFinished && (connection.isServed || !IsQueued(connection))) {
                        const short events = connection.isServed ? POLLRDHUP : POLLIN;
                        polled.push_back({connection.socket, events, 0});
                        watched.push_back(&connection);
                    }
                }
            }
            constexpr int TickMs = 100;
            if (poll(polled.data(), polled.size(), TickMs) <= 0) {
                continue;
            }
            if (polled[0].revents != 0) {
                eventfd_t ignored = 0;
                eventfd_read(wake, &ignored);
            }
            const std::scoped_lock lock(mutex);
            for (size_t index = 1; index < polled.size(); ++index) {
                Connection& connection = *watched[index];
                if (polled[index].revents == 0) {
                    continue;
                }
                if (connection.isServed) {
                    // The client has gone; a handler that holds its request can stop.
                    connection.hangUp.request_stop();
                    ::shutdown(connection.socket, SHUT_RDWR);
                } else if (!IsQueued(connection)) {
                    connection.deadline = Clock::now() + limits.busy;
                    ready.push_back(&connection);
                    readyChanged.notify_one();
                }
            }
        }
    }

    void Work() {
        std::unique_lock lock(mutex);
        while (true) {
            readyChanged.wait(lock, [&] { return stopping || !ready.empty(); });
            if (stopping) {
                return;
            }
            Connection& connection = *ready.front();
            ready.pop_front();
            connection.isServed = true;
            Wake();
            lock.unlock();
            serve(connection.socket, connection.hangUp.get_token());
            lock.lock();
            connection.isFinished = true;
            Wake();
        }
    }

    bool IsQueued(const Connection& connection) const {
        return std::ranges::count(ready, &connection) > 0;
    }

    /// The lock is held.
    void CutOverdue() {
        const Clock::time_point now = Clock::now();
        for (auto connection = open.begin(); connection != open.end();) {
            const auto next = std::next(connection);
            if (connection->deadline <= now) {
                if (connection->isServed) {
                    connection->hangUp.request_stop();
                    ::shutdown(connection->socket, SHUT_RDWR);
                    // Left for its worker to close.
                    connection->deadline = Clock::time_point::max();
                } else if (!IsQueued(*connection)) {
                    Close(*connection);
                }
            }
            connection = next;
        }
    }

    /// The lock is held.
    void CloseFinished() {
        open.remove_if([](const Connection& connection) {
            if (connection.isFinished) {
                ::shutdown(connection.socket, SHUT_RDWR);
                ::close(connection.socket);
            }
            return connection.isFinished;
        });
    }

    /// The lock is held.
    void Close(Connection& connection) {
        ::close(connection.socket);
        open.remove_if([&](const Connection& each) { return &each == &connection; });
    }

    void Wake() const { eventfd_write(wake, 1); }

    const Serve serve;
    const Limits limits;
    const int wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);

    mutable std::mutex mutex;
    std::condition_variable readyChanged;
    std::list<Connection> open;
    std::deque<Connection*> ready;
    bool stopping = false;

    std::vector<std::thread> threads;
};

ConnectionGate::ConnectionGate(Serve serve, Limits limits)
    : state(std::make_unique<State>(std::move(serve), limits)) {
    state->threads.emplace_back([this] { state->Watch(); });
    for (int worker = 0; worker < limits.threads; ++worker) {
        state->threads.emplace_back([this] { state->Work(); });
    }
}

ConnectionGate::~ConnectionGate() {
    {
        const std::scoped_lock lock(state->mutex);
        state->stopping = true;
        for (Connection& connection : state->open) {
            connection.hangUp.request_stop();
            ::shutdown(connection.socket, SHUT_RDWR);
        }
    }
    state->readyChanged.notify_all();
    state->Wake();
    for (std::thread& thread : state->threads) {
        thread.join();
    }
    for (const Connection& connection : state->open) {
        ::close(connection.socket);
    }
    ::close(state->wake);
}

void ConnectionGate::Admit(int socket) {
    const std::scoped_lock lock(state->mutex);
    if (state->stopping || std::ssize(state->open) >= state->limits.connections) {
        [[maybe_unused]] const auto sent =
            ::send(socket, Refusal.data(), Refusal.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        ::close(socket);
        return;
    }
    state->open.push_back({.socket = socket, .deadline = Clock::now() + state->limits.idle});
    state->Wake();
}

int ConnectionGate::OpenConnections() const {
    const std::scoped_lock lock(state->mutex);
    return static_cast<int>(state->open.size());
}

}  // namespace local_service

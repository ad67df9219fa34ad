#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <stop_token>

namespace local_service {

/// Serves the connections of a server from a fixed pool of threads, so that no number of clients
/// can use up the program's threads. A connection waits without a thread until it sends something;
/// one that stays silent, or is open too long, is cut; beyond a cap, new ones are refused at once.
class ConnectionGate {
public:
    /// Serves one connection on a thread of the pool, and leaves the socket open. `hungUp` is
    /// triggered when the client goes away or the connection's time is up.
    using Serve = std::function<void(int socket, std::stop_token hungUp)>;

    struct Limits {
        int threads = 12;
        int connections = 256;
        /// Until the first byte arrives.
        std::chrono::milliseconds idle = std::chrono::seconds(5);
        /// From the first byte to the end of the answer.
        std::chrono::milliseconds busy = std::chrono::seconds(60);
    };

    ConnectionGate(Serve serve, Limits limits);
    /// Cuts every connection, and waits for those that are being served.
    ~ConnectionGate();
    ConnectionGate(const ConnectionGate&) = delete;
    ConnectionGate& operator=(const ConnectionGate&) = delete;

    /// Takes over an accepted socket, and closes it in the end. Never blocks.
    void Admit(int socket);

    /// How many connections are open now.
    int OpenConnections() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace local_service

#include "local_service/connection_gate.h"

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace local_service {
namespace {

using namespace std::literals;

/// The gate takes one end of each pair; the test speaks through the other.
struct Pair {
    Pair() { EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0); }
    ~Pair() { ::close(ends[1]); }
    int Server() const { return ends[0]; }
    int Client() const { return ends[1]; }
    /// Whether the gate has closed its end, within a minute.
    bool IsCut() const {
        timeval patience{.tv_sec = 60, .tv_usec = 0};
        setsockopt(Client(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        char byte = 0;
        return ::recv(Client(), &byte, 1, 0) == 0;
    }
    int ends[2] = {-1, -1};
};

TEST(ConnectionGate, CutsASilentClientAndASlowOneAndFreesTheThreadOfOneThatLeft) {
    std::atomic<int> served = 0;
    std::atomic<int> hungUp = 0;
    // Reads until the connection's end, as a server does for a request that never ends; after
    // an "H" it holds the request, as a test's rule may, until the client has gone.
    const auto serve = [&](int socket, std::stop_token gone) {
        ++served;
        char byte = 0;
        while (!gone.stop_requested() && ::recv(socket, &byte, 1, 0) > 0 && byte != 'H') {
        }
        while (byte == 'H' && !gone.stop_requested()) {
            std::this_thread::sleep_for(1ms);
        }
        hungUp += gone.stop_requested();
    };
    ConnectionGate gate(serve, {.threads = 1, .connections = 8, .idle = 50ms, .busy = 300ms});

    const Pair silent;
    gate.Admit(silent.Server());
    EXPECT_TRUE(silent.IsCut());
    EXPECT_EQ(served, 0) << "a silent client takes no thread";

    // One byte at a time, for longer than a request may take.
    const Pair slow;
    gate.Admit(slow.Server());
    std::atomic<bool> dripping = true;
    std::thread drip([&] {
        while (dripping) {
            ::send(slow.Client(), "G", 1, MSG_NOSIGNAL);
            std::this_thread::sleep_for(10ms);
        }
    });
    EXPECT_TRUE(slow.IsCut());
    dripping = false;
    drip.join();
    while (gate.OpenConnections() > 0) {
        std::this_thread::yield();
    }
    EXPECT_EQ(hungUp, 1);

    // The one thread is free again for the next client, which goes away in the middle.
    const Pair leaving;
    gate.Admit(leaving.Server());
    ::send(leaving.Client(), "H", 1, MSG_NOSIGNAL);
    while (served < 2) {
        std::this_thread::yield();
    }
    ::shutdown(leaving.Client(), SHUT_WR);
    EXPECT_TRUE(leaving.IsCut());
    // The socket is cut at once, and closed when its handler has returned.
    while (gate.OpenConnections() > 0) {
        std::this_thread::yield();
    }
    EXPECT_EQ(hungUp, 2);
}

TEST(ConnectionGate, RefusesConnectionsBeyondItsCapAtOnce) {
    ConnectionGate gate([](int, std::stop_token) {}, {.threads = 1, .connections = 2});
    const Pair first;
    const Pair second;
    const Pair third;
    for (const Pair* pair : {&first, &second, &third}) {
        gate.Admit(pair->Server());
    }
    EXPECT_EQ(gate.OpenConnections(), 2);
    char answer[64] = {};
    EXPECT_GT(::recv(third.Client(), answer, sizeof answer - 1, 0), 0);
    EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 503"));
}

}  // namespace
}  // namespace local_service

// What the analytics client costs the game: the caller's time, memory, and the wait at the end.

#include <fmt/format.h>
#include <malloc.h>

#include "analytics/log.h"
#include "analytics/nsdk.h"
#include "bench/bench.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"

namespace {

using analytics::NSDK;
using support::LoopbackServer;

constexpr int queueCap = 10'000;
constexpr const char* endpoint = "/bisdk/batchpush";

/// Keeps the warnings of a failing server out of the table.
class SilentLogger final : public analytics::ILogger {
    void Error(std::string_view, analytics::LogObject) override {}
    void Warn(std::string_view, analytics::LogObject) override {}
    void Info(std::string_view, analytics::LogObject) override {}
    void Debug(std::string_view, analytics::LogObject) override {}
};

/// The role that the game logs in with: every message carries all of it.
analytics::RoleInfo FullRole() {
    analytics::RoleInfo role;
    role.SetAccountId("pelorin__1234567890");
    role.SetRoleId("0");
    role.SetRoleName("Default");
    role.SetRoleLevel(0);
    role.SetRoleVipLevel(0);
    role.SetRoleType("");
    role.SetServerId("1");
    role.SetServer("1");
    role.SetServerName("Default");
    role.SetZoneId("1");
    role.SetZoneName("Default");
    role.SetPartyName("");
    role.SetGender("f");
    return role;
}

/// A started client with a role logged in.
class Client {
public:
    explicit Client(const std::string& url) {
        const auto config = std::make_shared<analytics::NarwenSDKConfig>(
            std::make_shared<analytics::NarwenSDKEnvironment>(
                folder.Path(), "Windows", analytics::Host{clock, base::ReadDeviceFacts(), url}));
        config->AppId = "bench";
        config->HttpTimeoutSeconds = 60;
        NSDK::InitNarwenSDK(config);
        NSDK::OnRoleLogin(FullRole());
    }

    ~Client() { NSDK::Shutdown(); }

private:
    support::TempFolder folder;
    base::SystemClock clock;
};

std::vector<double> SendEvents(int count) {
    return bench::TimeEach(count, [] { NSDK::OnOpenAnnouncement(); });
}

/// Passes time without sleeping, which would add the waking of the processor to the next sample.
void SpinFor(std::chrono::microseconds duration) {
    const auto end = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < end) {
    }
}

/// What interrupts alone add to work as short as an event.
void ReportNoise() {
    const auto samples = bench::TimeEach(50'000, [] { SpinFor(std::chrono::microseconds(3)); });
    bench::Report("for comparison, p99 of waiting 3 us", bench::Percentile(samples, 99) * 1000,
                  "us");
}

/// Sends a thousand events a second, while the workers drain the queue beside the caller.
void ReportEventCost(std::string_view situation, const std::string& url) {
    const Client client(url);
    // A queue that is longer than ever before takes new memory, which the burst below measures.
    SendEvents(3000);
    constexpr int warmUp = 1100;
    std::vector<double> samples;
    for (int i = 0; i < warmUp + 3000; ++i) {
        // A round period would fall in step with the timer interrupt of the kernel.
        SpinFor(std::chrono::microseconds(997));
        const double cost = SendEvents(1).front();
        if (i >= warmUp) {
            samples.push_back(cost);
        }
    }
    bench::Report(fmt::format("an event, p50, server {}", situation),
                  bench::Percentile(samples, 50) * 1000, "us");
    bench::Report(fmt::format("an event, p99, server {}", situation),
                  bench::Percentile(samples, 99) * 1000, "us", 20);
}

double HeapMegabytes() {
    return static_cast<double>(mallinfo2().uordblks) / (1 << 20);
}

void ReportHangingServer(LoopbackServer& server) {
    server.Hang(endpoint);
    const size_t earlier = server.Requests().size();
    const Client client(server.Url());
    SendEvents(100);
    server.WaitForRequests(endpoint, earlier + 1);

    const double before = HeapMegabytes();
    const double burstCost = bench::Percentile(SendEvents(queueCap), 99) * 1000;
    const double full = HeapMegabytes();
    SendEvents(5 * queueCap);
    const double overfull = HeapMegabytes();
    bench::Report("an event, p99, in a burst that faults in new memory", burstCost, "us");
    bench::Report("memory of a full queue", full - before, "MB");
    bench::Report("more memory after 50,000 further events", overfull - full, "MB", 0.1);
    bench::Report("shutdown, queue full, post hanging", bench::TimeEach(1, NSDK::Shutdown).front(),
                  "ms", 200);
}

const bench::Group group("analytics", [] {
    const auto logger = analytics::Log::Logger();
    analytics::Log::SetLogger(std::make_shared<SilentLogger>());

    LoopbackServer server;
    server.Answer(endpoint, "");
    ReportNoise();
    ReportEventCost("up", server.Url());
    ReportEventCost("down", LoopbackServer::DeadUrl());
    ReportHangingServer(server);

    analytics::Log::SetLogger(logger);
});

}  // namespace

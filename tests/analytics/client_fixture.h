#pragma once

#include <gmock/gmock.h>

#include "analytics/nsdk.h"
#include "support/log_capture.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"

namespace analytics {

using namespace std::literals;

/// A real client on a manual clock, with a receiver on loopback that checks each signature and
/// decrypts each batch.
class ClientFixture : public testing::Test {
protected:
    static constexpr const char* endpoint = "/bisdk/batchpush";

    ClientFixture();
    ~ClientFixture() override;

    /// Takes `host` as it is at the time of the call.
    std::shared_ptr<NarwenSDKConfig> NewConfig() const;
    void Start() { NSDK::InitNarwenSDK(NewConfig()); }

    /// Makes the receiver take batches, or turn them down with another status.
    void Serve(int status = 200);
    /// The JSON texts of the batches that the receiver has taken.
    std::vector<std::string> Received() const;
    /// Lets seconds pass, each with a whole pass of every one of the `workers`.
    void Pass(int seconds, int workers);
    /// Lets time run until `done` holds, without waiting for the workers' passes.
    void RunUntil(const std::function<bool()>& done);

    std::filesystem::path StoreDir() const { return folder.Path() / "narwensdk-cs/app7"; }
    std::vector<std::string> Stored() const;
    /// Shuts the client down, and gives every message that was received or stored, batch by batch.
    base::Json::Items FinishAndCollect();

    support::TempFolder folder;
    support::LogCapture log;
    base::ManualClock clock{{2024, 3, 9, 14, 5, 7, 42}, 8h};

private:
    mutable std::mutex mutex;
    std::vector<std::string> received;

protected:
    support::LoopbackServer server;
    Host host;
};

/// The messages in those JSON texts of batches.
base::Json::Items MessagesOf(const std::vector<std::string>& batches);
/// The keys of a map in their order, joined by blanks.
std::string KeysOf(const base::Json& map);
RoleInfo NewRole(const std::string& id);

}  // namespace analytics

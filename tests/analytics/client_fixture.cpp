#include "analytics/client_fixture.h"

#include <thread>

#include "base/crypto.h"
#include "base/encoding.h"
#include "base/text.h"

namespace analytics {
namespace {

constexpr const char* salt = "00112233445566778899aabbccddeeff";
/// What `openssl md5` makes of "app7" and the salt.
constexpr std::string_view key = "e0dedfb2067ad0c32144247eab32a62a";

base::DeviceFacts TestDevice() {
    return {.kind = base::DeviceKind::Desktop,
            .model = "Box",
            .operatingSystem = "TestOS 1",
            .processorType = "Chip",
            .processorCount = 4,
            .memoryMegabytes = 2048,
            .reachability = base::Reachability::LocalArea,
            .ipv4Addresses = {"127.0.0.1", "192.0.2.7"},
            .resolutions = {{640, 480}, {1920, 1080}}};
}

}  // namespace

ClientFixture::ClientFixture() : host{clock, TestDevice(), server.Url(), salt} {
    Serve();
}

ClientFixture::~ClientFixture() {
    NSDK::Shutdown();
}

std::shared_ptr<NarwenSDKConfig> ClientFixture::NewConfig() const {
    auto config = std::make_shared<NarwenSDKConfig>(
        std::make_shared<NarwenSDKEnvironment>(folder.Path(), "Windows", host));
    config->AppId = "app7";
    config->Channel = "pelorin";
    config->HttpTimeoutSeconds = 300;  // A busy machine must not pass for a slow server.
    return config;
}

void ClientFixture::Serve(int status) {
    server.On(endpoint, [this, status](const support::ReceivedRequest& request) {
        EXPECT_EQ(request.query,
                  "appId=app7&crypto=1&sign=" + base::ToHex(base::HmacSha1(key, request.body)));
        if (status == 200) {
            const std::scoped_lock lock(mutex);
            received.push_back(base::AesEcbDecrypt(key.substr(0, 16), request.body).value_or("?"));
        }
        return support::Reply{status};
    });
}

std::vector<std::string> ClientFixture::Received() const {
    const std::scoped_lock lock(mutex);
    return received;
}

void ClientFixture::Pass(int seconds, int workers) {
    clock.AwaitSleepers(workers);
    for (int i = 0; i < seconds; ++i) {
        clock.Advance(1s);
        clock.AwaitSleepers(workers);
    }
}

void ClientFixture::RunUntil(const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + 2min;
    while (!done()) {
        ASSERT_LT(std::chrono::steady_clock::now(), limit) << "It never happened";
        clock.Advance(1s);
        std::this_thread::sleep_for(1ms);
    }
}

std::vector<std::string> ClientFixture::Stored() const {
    std::vector<std::string> batches;
    for (const auto& entry : std::filesystem::directory_iterator(StoreDir())) {
        EXPECT_EQ(entry.path().filename().string().size(), 36u) << entry;
        batches.push_back(base::ReadFile(entry).value_or(""));
    }
    return batches;
}

base::Json::Items ClientFixture::FinishAndCollect() {
    NSDK::Shutdown();
    std::vector<std::string> batches = Received();
    std::ranges::copy(Stored(), std::back_inserter(batches));
    return MessagesOf(batches);
}

base::Json::Items MessagesOf(const std::vector<std::string>& batches) {
    base::Json::Items messages;
    for (const std::string& text : batches) {
        const base::Json batch = base::Json::ParseObject(text);
        std::ranges::copy(batch.At("content").AsArray(), std::back_inserter(messages));
    }
    return messages;
}

std::string KeysOf(const base::Json& map) {
    std::vector<std::string> keys;
    for (const auto& member : map.AsObject()) {
        keys.push_back(member.first);
    }
    return base::Join(keys, " ");
}

RoleInfo NewRole(const std::string& id) {
    RoleInfo role;
    role.SetRoleId(id);
    role.SetRoleLevel(1);
    return role;
}

}  // namespace analytics

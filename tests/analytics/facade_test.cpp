#include <fcntl.h>
#include <sys/stat.h>

#include <future>

#include "analytics/client_fixture.h"
#include "analytics/log.h"

namespace analytics {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;
using testing::StartsWith;

using Facade = ClientFixture;

const std::string notStarted = "you must call NarwenSDK.InitNarwenSDK() first before use it.";
const std::string guidPattern = "[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}";

TEST_F(Facade, LogsCallsOutsideTheClientsLife) {
    EXPECT_EQ(NSDK::getDeviceId(), "");
    EXPECT_FALSE(NSDK::Role());
    NSDK::ResetNarwenSDKConfig(NewConfig());
    Start();
    Start();
    NSDK::OnRoleLogin(NewRole("r"));
    NSDK::Shutdown();
    NSDK::Shutdown();
    NSDK::onSelectProduct("p");
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("NSDK.Role:" + notStarted, "NSDK.ResetNarwenSDKConfig():" + notStarted,
                            StartsWith("NSDK.InitNarwenSDK():this method can only call one time."),
                            "NSDK.SelectProduct():" + notStarted));
    EXPECT_EQ(NSDK::getDeviceId(), "");

    Start();
    EXPECT_FALSE(NSDK::Role());
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Facade, AFailedStartOrResetCanBeTriedAgain) {
    const auto nameless = NewConfig();
    nameless->AppId = "";
    NSDK::InitNarwenSDK(nameless);
    NSDK::InitNarwenSDK(nullptr);
    // An id that would lead the batches out of the client's own folder, or into it.
    for (const char* appId : {".", "..", "../app7", "app7/more"}) {
        const auto misleading = NewConfig();
        misleading->AppId = appId;
        NSDK::InitNarwenSDK(misleading);
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "app7"));

    const auto blocker = folder.Write("narwensdk-cs/app7", "a file in the folder's place");
    Start();
    std::filesystem::remove(blocker);

    host.nativeDeviceId = [](char*) -> int { throw std::runtime_error("no library"); };
    Start();
    EXPECT_THAT(
        log.TakeErrors(),
        testing::AllOf(testing::SizeIs(8), testing::Each(StartsWith("NSDK.InitNarwenSDK():"))));

    host.nativeDeviceId = [](char*) { return 0; };
    Start();
    NSDK::ResetNarwenSDKConfig(nameless);
    NSDK::OnDeviceConnect();
    const base::Json message = FinishAndCollect().at(0);
    EXPECT_EQ(message["nDeviceId"], "");
    EXPECT_EQ(message["isGetNDeviceId"], false);
    EXPECT_THAT(log.Errors(), ElementsAre(StartsWith("NSDK.ResetNarwenSDKConfig():")));
}

TEST_F(Facade, TheDeviceIdIsMadeOnceForAllWhoAsk) {
    const auto ask = [this] { return NewConfig()->Env->GetDeviceId(); };
    auto rival = std::async(std::launch::async, ask);
    const Text id = ask();
    EXPECT_THAT(id.value_or(""), MatchesRegex(guidPattern));
    EXPECT_EQ(rival.get(), id);

    const auto file = folder.Path() / "narwensdk-cs/deviceid.txt";
    EXPECT_EQ(base::ReadFile(file), id);
    Start();
    EXPECT_EQ(NSDK::getDeviceId(), id);

    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    EXPECT_EQ(NSDK::getDeviceId(), id);
}

/// Refuses to open the device id, as a file of another owner would.
class LockedDeviceId final : public base::FileCalls {
public:
    int Open(const char* path, int flags, mode_t mode) override {
        if (std::string_view(path).ends_with("deviceid.txt") && (flags & O_ACCMODE) == O_RDONLY) {
            errno = EACCES;
            return -1;
        }
        return FileCalls::Open(path, flags, mode);
    }
};

TEST_F(Facade, ADamagedDeviceIdIsSetAsideAndReplaced) {
    const auto file = folder.Path() / "narwensdk-cs/deviceid.txt";
    const auto ask = [this] { return NewConfig()->Env->GetDeviceId(); };
    const std::map<std::string, std::function<void()>> damages = {
        {"a folder", [&] { std::filesystem::create_directories(file / "inside"); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        {"100 KB long",
         [&] { folder.Write("narwensdk-cs/deviceid.txt", std::string(100'000, 'x')); }},
    };
    for (const auto& [name, damage] : damages) {
        std::filesystem::remove_all(folder.Path() / "narwensdk-cs");
        std::filesystem::create_directories(file.parent_path());
        damage();
        EXPECT_THAT(ask().value_or(""), MatchesRegex(guidPattern)) << name;
        EXPECT_EQ(base::ReadFile(file), ask()) << name;
        EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged")) << name;
    }

    LockedDeviceId locked;
    const Host lockedOut{clock, {}, host.dataUrl, host.salt, host.nativeDeviceId, locked};
    const Text id = NarwenSDKEnvironment(folder.Path(), "Windows", lockedOut).GetDeviceId();
    EXPECT_THAT(id.value_or(""), MatchesRegex(guidPattern));
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged-2"));
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

TEST_F(Facade, ABareMachineHasItsOwnSpellings) {
    host.device = {};
    const auto config = NewConfig();
    EXPECT_EQ(config->DeviceScreen, "unkown");
    EXPECT_EQ(config->ClientIp, "");
    EXPECT_EQ(config->NetWork, "disconnect");
}

TEST(SimpleUuid, FillsExactlyItsBufferWithALastingId) {
    std::string first(38, '!');
    std::string second = first;
    ASSERT_EQ(UUIDDLLForPlexaC::getSimpleUUid(first.data()), 1);
    ASSERT_EQ(UUIDDLLForPlexaC::getSimpleUUid(second.data()), 1);
    EXPECT_THAT(first.substr(0, 36), MatchesRegex(guidPattern));
    EXPECT_EQ(first.substr(36), "\0!"s);
    EXPECT_EQ(first, second);
}

TEST(AnalyticsLog, WritesToStandardOutputWithoutALogger) {
    const auto logger = Log::Logger();
    Log::SetLogger(nullptr);
    testing::internal::CaptureStdout();
    Log::Error("text", "error");
    Log::Info("alone");
    Log::SetLogger(logger);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[Error] texterror\n[Info] alone\n");
}

}  // namespace
}  // namespace analytics

#include <fcntl.h>

#include <atomic>
#include <thread>

#include "analytics/client_fixture.h"

namespace analytics {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

size_t Count(const std::vector<std::string>& texts, std::string_view part) {
    size_t count = 0;
    for (const std::string& text : texts) {
        for (size_t at = text.find(part); at != text.npos; at = text.find(part, at + 1)) {
            ++count;
        }
    }
    return count;
}

class Delivery : public ClientFixture {
protected:
    /// Each message is a batch of its own.
    std::shared_ptr<NarwenSDKConfig> EagerConfig() const {
        auto config = NewConfig();
        config->BatchSize = 1;
        return config;
    }

    /// Leaves the batch worker and the resend worker asleep, after one batch.
    void StartBothWorkers(std::shared_ptr<NarwenSDKConfig> config) {
        NSDK::InitNarwenSDK(std::move(config));
        NSDK::OnDeviceConnect();
        clock.AwaitSleepers(2);
    }

    static void SendEvents(int count, const std::string& prefix = "e") {
        for (int i = 0; i < count; ++i) {
            NSDK::OnEvent(prefix + std::to_string(i), "");
        }
    }
};

TEST_F(Delivery, ABatchGoesOutWhenFullOrDue) {
    const auto config = NewConfig();
    config->SendIntervalSeconds = 70;
    NSDK::InitNarwenSDK(config);
    SendEvents(49);
    Pass(1, 1);
    EXPECT_THAT(server.Requests(), testing::IsEmpty());

    SendEvents(4);
    clock.Advance(1s);
    Pass(69, 2);
    ASSERT_THAT(Received(), SizeIs(1));
    EXPECT_THAT(MessagesOf(Received()), SizeIs(50));

    Pass(1, 2);
    EXPECT_THAT(MessagesOf(Received()), SizeIs(53));
    Pass(150, 2);
    ASSERT_THAT(Received(), SizeIs(2));

    const base::Json first = base::Json::ParseObject(Received()[0])["head"];
    const base::Json second = base::Json::ParseObject(Received()[1])["head"];
    EXPECT_EQ(KeysOf(first), KeysOf(second));
    EXPECT_NE(first["batchDataId"], second["batchDataId"]);
    EXPECT_EQ(second["batchTimestamp"], "2024-03-09 14:06:19.042");
}

TEST_F(Delivery, OnlyStatus200CountsAndAFailedResendWaitsForTheNextStart) {
    StartBothWorkers(EagerConfig());
    Serve(204);
    SendEvents(1);
    Pass(5, 2);
    EXPECT_THAT(server.Requests(), SizeIs(3));
    EXPECT_EQ(log.Count("Send().catch:HttpStatusCode not OK."), 1);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("resend().1")));
    const std::vector<std::string> stored = Stored();
    ASSERT_THAT(stored, SizeIs(1));

    NSDK::Shutdown();
    Serve();
    std::filesystem::create_symlink("loop", StoreDir() / "loop");
    StartBothWorkers(EagerConfig());
    Pass(3, 2);
    EXPECT_THAT(Received(), testing::Contains(stored[0]).Times(1));
    EXPECT_EQ(log.Count("FileMessageStore.ReadMsg()"), 1);
    EXPECT_TRUE(std::filesystem::remove(StoreDir() / "loop"));
    EXPECT_THAT(Stored(), testing::IsEmpty());
}

TEST_F(Delivery, AStatusOf200IsEnoughWhateverFollowsIt) {
    server.On(endpoint, [](const support::ReceivedRequest&) {
        return support::Reply{200, std::string(size_t{5} << 20, 'x')};
    });
    StartBothWorkers(EagerConfig());
    EXPECT_THAT(server.Requests(), SizeIs(1));
    EXPECT_THAT(Stored(), testing::IsEmpty());
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Delivery, QuietHoldsBatchesOnDiskUpToTheCap) {
    const auto config = EagerConfig();
    config->MaxMsgCountInFile = 2;
    StartBothWorkers(config);
    NSDK::Quiet();
    SendEvents(5);
    Pass(3, 2);
    EXPECT_THAT(server.Requests(), SizeIs(1));
    EXPECT_THAT(Stored(), SizeIs(3));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("当前文件个数：3, 占用存储太多, 开始数据丢弃！！！"));

    NSDK::EndQuiet();
    Pass(1, 2);
    EXPECT_THAT(Received(), SizeIs(4));
    EXPECT_THAT(Stored(), testing::IsEmpty());

    NSDK::Quiet();
    SendEvents(1);
    Pass(1, 2);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("存储使用已正常，共丢弃数据：2条！！！"));
}

TEST_F(Delivery, AHangingServerCostsMessagesBeyondTheCapButNeverTheCallersTime) {
    const auto config = EagerConfig();
    config->MaxMsgCountInBuffer = 5;
    NSDK::InitNarwenSDK(config);
    server.Hang(endpoint);
    NSDK::OnDeviceConnect();
    ASSERT_TRUE(server.WaitForRequests(endpoint));

    SendEvents(9);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("当前缓存消息个数：6, 占用内存太多数据丢弃！！！"));
    Serve();
    clock.AwaitSleepers(2);
    EXPECT_THAT(Received(), SizeIs(7));
    SendEvents(1);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("内存使用恢复正常，共丢弃数据：3条！！！"));
}

TEST_F(Delivery, ShutdownCutsOffHangingPostsAndStoresEverything) {
    folder.Write(StoreDir() / std::string(36, 'a'), R"({"content":[{}]})");
    server.Hang(endpoint);
    Start();
    SendEvents(120);
    RunUntil([&] { return server.Requests().size() == 2; });

    NSDK::Shutdown();
    EXPECT_THAT(MessagesOf(Stored()), SizeIs(121));
    EXPECT_THAT(server.Requests(), SizeIs(2));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

/// A disk that is full, and fills up halfway through each file; or one that is read-only. While
/// it is broken, it looks at the client's folders whenever a file is written.
class BrokenDisk final : public base::FileCalls {
public:
    int Open(const char* path, int flags, mode_t mode) override {
        if (isBroken && isReadOnly && (flags & (O_WRONLY | O_RDWR)) != 0) {
            ExpectNoFileIn(watched);
            errno = EROFS;
            return -1;
        }
        return FileCalls::Open(path, flags, mode);
    }

    ssize_t Write(int file, const void* buffer, std::size_t size) override {
        if (!isBroken) {
            return FileCalls::Write(file, buffer, size);
        }
        FileCalls::Write(file, buffer, size / 2);
        ExpectNoFileIn(watched);
        errno = ENOSPC;
        return -1;
    }

    std::filesystem::path watched;
    bool isReadOnly = false;
    std::atomic<bool> isBroken = true;

private:
    static void ExpectNoFileIn(const std::filesystem::path& folder) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            EXPECT_TRUE(entry.is_directory()) << "A crash now would leave " << entry;
        }
    }
};

class DiskFaults : public Delivery, public testing::WithParamInterface<bool> {};

TEST_P(DiskFaults, LeaveNoHalfFileAndEndNoWorker) {
    BrokenDisk disk;
    disk.watched = folder.Path() / "narwensdk-cs";
    disk.isReadOnly = GetParam();
    const Host onThatDisk{clock, {}, host.dataUrl, host.salt, host.nativeDeviceId, disk};
    const auto config = std::make_shared<NarwenSDKConfig>(
        std::make_shared<NarwenSDKEnvironment>(folder.Path(), "Windows", onThatDisk));
    config->AppId = "app7";
    config->BatchSize = 1;
    NSDK::InitNarwenSDK(config);
    NSDK::Quiet();
    SendEvents(1);
    clock.AwaitSleepers(2);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("NarwenSDKEnvironment.ReadDeviceId():"),
                                              HasSubstr("FileMessageStore.WriteMsg():")));

    disk.isBroken = false;
    SendEvents(1);
    Pass(1, 2);
    EXPECT_THAT(NSDK::getDeviceId().value_or(""), SizeIs(36));
    NSDK::Shutdown();
    ASSERT_THAT(Stored(), SizeIs(1));
    EXPECT_THAT(Stored()[0], HasSubstr(R"("deviceId":null)"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

INSTANTIATE_TEST_SUITE_P(FullOrReadOnly, DiskFaults, testing::Bool());

TEST_F(Delivery, AResetSendsWaitingMessagesUnderTheOldConfiguration) {
    Start();
    NSDK::OnAccountLogin("a");
    const auto config = EagerConfig();
    config->Channel = "other";
    NSDK::ResetNarwenSDKConfig(config);
    RunUntil([&] { return Received().size() == 1; });
    NSDK::OnDeviceConnect();
    RunUntil([&] { return Received().size() == 2; });

    EXPECT_THAT(Received()[0], HasSubstr(R"("channel":"pelorin")"));
    EXPECT_THAT(Received()[1], HasSubstr(R"("channel":"other")"));
    EXPECT_EQ(MessagesOf(Received()).at(1)["accountId"], "a");
}

TEST_F(Delivery, TwoChainsNeverPostTheSameStoredBatch) {
    const std::string stored = R"({"content":[]})";
    folder.Write(StoreDir() / std::string(36, 'a'), stored);
    server.Hang(endpoint);
    NSDK::InitNarwenSDK(EagerConfig());
    NSDK::OnDeviceConnect();
    ASSERT_TRUE(server.WaitForRequests(endpoint, 2));

    // The new chain finds the file while the old one is still posting it.
    NSDK::ResetNarwenSDKConfig(EagerConfig());
    NSDK::OnDeviceConnect();
    ASSERT_TRUE(server.WaitForRequests(endpoint, 3));
    clock.AwaitSleepers(1);
    Serve();
    RunUntil([&] { return Received().size() >= 3 && std::filesystem::is_empty(StoreDir()); });
    EXPECT_THAT(Received(), testing::Contains(stored).Times(1));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Delivery, EveryMessageArrivesOnceAcrossAnOutageAResetAndARestart) {
    constexpr int each = 1250;
    const auto sendFromTwoThreads = [&](const std::string& stage, auto meanwhile) {
        const std::jthread first([&] { SendEvents(each, stage + "a"); });
        const std::jthread second([&] { SendEvents(each, stage + "b"); });
        meanwhile();
    };
    const auto runUntilRequests = [&](size_t count) {
        RunUntil([&] { return server.WaitForRequests(endpoint, count, 0ms); });
    };

    Start();
    sendFromTwoThreads("up", [&] { runUntilRequests(10); });
    sendFromTwoThreads("outage", [&] {
        Serve(503);
        runUntilRequests(80);
    });

    // A post that the server takes, but whose answer the shutdown cuts off, is rightly sent again.
    // To rule that out, the workers come to rest and the outage lasts until the program has ended.
    clock.AwaitSleepers(2);
    sendFromTwoThreads("reset", [&] { NSDK::ResetNarwenSDKConfig(NewConfig()); });
    NSDK::Shutdown();

    // The next run meets its own reset while it works through what the first one left.
    Serve();
    Start();
    sendFromTwoThreads("restart", [&] {
        RunUntil([&] { return Received().size() > 60; });
        NSDK::ResetNarwenSDKConfig(NewConfig());
    });
    NSDK::OnEvent("last", "");
    RunUntil([&] { return Count(Received(), R"("msgId")") >= 8 * each + 1; });
    RunUntil([&] { return std::filesystem::is_empty(StoreDir()); });

    std::set<std::string> msgIds;
    std::set<std::string> eventIds;
    const base::Json::Items messages = MessagesOf(Received());
    for (const base::Json& message : messages) {
        msgIds.insert(message["msgId"].AsString());
        eventIds.insert(message["eventId"].AsString());
    }
    EXPECT_EQ(messages.size(), 8u * each + 1);
    EXPECT_EQ(msgIds.size(), messages.size());
    EXPECT_EQ(eventIds.size(), messages.size());
}

}  // namespace
}  // namespace analytics

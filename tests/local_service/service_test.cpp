#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <thread>

#include "base/files.h"
#include "local_service/service_fixture.h"

namespace local_service {
namespace {

using Service = ServiceFixture;
using testing::HasSubstr;
using testing::Not;

TEST_F(Service, EveryAddressThatItHandsOutHasAPage) {
    const base::Deployment deployment = service->Deployment().production;
    std::vector<std::string> pages{deployment.portalUrl, deployment.supportToolboxUrl,
                                   deployment.supportDonateUrl,
                                   Passport("config")["config"]["cancelAccountUrl"].AsString()};
    for (const std::string id : {"12", "13"}) {
        const Json article =
            Json::ParseObject(Fetch("/api.php?catid=181&id=" + id).body)["data"].AsArray().at(0);
        EXPECT_TRUE(article["version"].IsString());
        pages.push_back(article["url"].AsString());
    }
    for (const std::string& url : pages) {
        EXPECT_THAT(base::SendBlocking(base::HttpRequest::Get(url)).body, HasSubstr("<h1")) << url;
    }
    EXPECT_EQ(Fetch("/isAlive").status, 200);
    EXPECT_EQ(Fetch("/isAliveToo").status, 404);
    EXPECT_EQ(Post("/isAlive", "{}").status, 405);
}

TEST_F(Service, KeysAndAccountsOutlastARunAndNoCredentialIsStored) {
    std::filesystem::remove(folder.Path() / "secrets.json");
    Restart();
    const base::DeploymentFile first = service->Deployment();
    EXPECT_NO_THROW(base::DeploymentFile::Parse(first.ToJson()));
    const Account saved = service->SaveAccount({.passportId = "wren"}, "correct horse");
    const std::string token = service->IssueToken("wren");

    Restart();
    EXPECT_EQ(service->Deployment().production.appKey, first.production.appKey);
    EXPECT_EQ(Passport("loginByToken", {{"token", token}})["uid"], Json(saved.uid));
    EXPECT_EQ(Code(Passport("login",
                            {{"passportId", "wren"}, {"password2", Encrypted("correct horse")}})),
              1);

    const std::string stored = base::ReadFile(folder.Path() / "accounts.json").value();
    EXPECT_THAT(stored, Not(HasSubstr(token)));
    EXPECT_THAT(stored, Not(HasSubstr("correct horse")));
    using std::filesystem::perms;
    for (const char* name : {"accounts.json", "secrets.json"}) {
        EXPECT_EQ(std::filesystem::status(folder.Path() / name).permissions(),
                  perms::owner_read | perms::owner_write);
    }
}

TEST_F(Service, DamagedFilesCostThePlayerNeitherTheLoginNorTheUid) {
    const std::string uid = service->FindAccount(LocalPlayer)->uid;
    folder.Write("secrets.json", R"({"appKey": "short"})");
    folder.Write("accounts.json", R"({"accounts": [{"account": {"passportId": "a"}}, 5]})");
    Restart();
    const std::string token = service->IssueToken(LocalPlayer);
    EXPECT_EQ(Passport("loginByToken", {{"token", token}})["uid"], Json(uid));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "accounts.json.damaged"));
}

TEST_F(Service, TheLatestRuleForAPathCounts) {
    service->Answer("/v3", "busy", 500);
    EXPECT_EQ(Fetch("/v3/config").status, 500);
    EXPECT_EQ(Fetch("/isAlive").status, 200);

    service->Amend("/v3/config", [](Json& answer) { answer.Set("code", 9); });
    EXPECT_EQ(Code(Passport("config")), 9);
    EXPECT_TRUE(Passport("config").Has("config"));

    service->Break("/v3/config");
    EXPECT_TRUE(Fetch("/v3/config").IsNetworkError());

    service->Restore("/v3");
    EXPECT_EQ(Code(Passport("config")), 1);
    EXPECT_EQ(service->Requests("/v3").size(), 5u);
}

TEST_F(Service, HeldRequestsWaitForTheClockANewRuleOrTheEnd) {
    const auto hold = [&] {
        const size_t earlier = service->Requests().size();
        auto answer = std::async(std::launch::async, [url = service->Url("/isAlive")] {
            return base::SendBlocking(base::HttpRequest::Get(url));
        });
        EXPECT_TRUE(service->WaitForRequests("/isAlive", earlier + 1));
        return answer;
    };

    service->Delay("/isAlive", 5s);
    auto delayed = hold();
    clock.Advance(4s);
    EXPECT_EQ(service->HeldRequests(), 1);
    clock.Advance(1s);
    EXPECT_EQ(service->HeldRequests(), 0);
    EXPECT_EQ(delayed.get().status, 200);

    service->Hang("/isAlive");
    auto hung = hold();
    clock.Advance(24h);
    EXPECT_EQ(service->HeldRequests(), 1);
    service->Answer("/isAlive", "late");
    EXPECT_EQ(hung.get().body, "late");

    service->Hang("/isAlive");
    auto abandoned = hold();
    service.reset();
    EXPECT_TRUE(abandoned.get().IsNetworkError());
}

/// A connection to the service, and nothing sent over it yet.
int Connect(const std::string& url) {
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1))),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const int client = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    EXPECT_EQ(::connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    return client;
}

long Threads() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
}

TEST_F(Service, AFloodOfIdleConnectionsTakesFewThreadsAndIsRefusedBeyondACap) {
    std::vector<int> flood;
    for (int connection = 0; connection < 1000; ++connection) {
        flood.push_back(Connect(service->Url()));
    }
    // Connections are accepted in turn: once this is answered, all of the flood has been.
    EXPECT_EQ(Fetch("/isAlive").status, 503);
    EXPECT_LT(Threads(), 100);

    for (const int connection : flood) {
        ::close(connection);
    }
    const auto limit = std::chrono::steady_clock::now() + 1min;
    while (Fetch("/isAlive").status != 200 && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(Fetch("/isAlive").status, 200) << "once the flood has gone";
}

TEST_F(Service, EndsWithoutWaitingForAClientThatNeverFinishesItsRequest) {
    const int client = Connect(service->Url());
    // Connections are accepted in turn, so the first is being served once this is answered.
    ASSERT_EQ(Fetch("/isAlive").status, 200);

    // The dripping keeps every time-out from running out: only a hang-up ends it.
    auto ending = std::async(std::launch::async, [this] { service.reset(); });
    const auto limit = std::chrono::steady_clock::now() + 1min;
    while (ending.wait_for(10ms) != std::future_status::ready &&
           std::chrono::steady_clock::now() < limit) {
        ::send(client, "G", 1, MSG_NOSIGNAL);
    }
    EXPECT_EQ(ending.wait_for(0s), std::future_status::ready);
    ::close(client);
}

}  // namespace
}  // namespace local_service

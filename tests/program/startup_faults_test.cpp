// Whatever one server does wrong on the way from the launch to the main menu, the player is told,
// and taps go on from there.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <set>

#include "base/text.h"
#include "local_service/local_service.h"
#include "support/game/playtest.h"
#include "support/loopback_server.h"
#include "support/window_driver.h"

namespace {

/// The real servers, behind a server of the test's own that spoils answers when told to.
class FaultyServers {
public:
    FaultyServers() { proxy.Forward("*", service.Url()); }

    base::DeploymentFile Deployment() const {
        const std::string json = service.Deployment().ToJson();
        return base::DeploymentFile::Parse(base::ReplaceAll(json, service.Url(), proxy.Url()));
    }

    /// The next request for `path` gets `reply`, and those after it the real answer.
    void SpoilOnce(const std::string& path, const support::Reply& reply) {
        proxy.On(path, [this, path, reply](const support::ReceivedRequest&) {
            proxy.Forward(path, service.Url());
            return reply;
        });
    }

    /// Each path once, in the order in which they were first asked for.
    std::vector<std::string> PathsSince(size_t request) const {
        std::vector<std::string> paths;
        const auto requests = proxy.Requests();
        for (size_t index = request; index < requests.size(); ++index) {
            if (std::ranges::count(paths, requests[index].path) == 0) {
                paths.push_back(requests[index].path);
            }
        }
        return paths;
    }

    size_t RequestCount() const { return proxy.Requests().size(); }

private:
    support::TempFolder folder;
    base::ManualClock clock;
    local_service::LocalService service{folder.Path(), clock};
    support::LoopbackServer proxy;
};

struct Fault {
    std::string name;
    support::Reply reply;
};

const Fault Faults[] = {
    {"status 500", {.status = 500, .body = "Internal Server Error"}},
    {"garbage", {.status = 200, .body = "<html>\x01 not what was asked for"}},
    {"no answer", {.status = 200, .cutOff = true}},
    {"nothing in the body", {.status = 200}},
    {"JSON of another shape", {.status = 200, .body = R"({"code":0,"data":[],"config":7})"}},
    {"a redirect to nowhere",
     {.status = 302, .headers = {{"Location", support::LoopbackServer::DeadUrl("/gone")}}}},
};

class StartupFaults : public testing::Test {
protected:
    /// Starts again, remembering the last login or, without it, asking for a new one.
    void Relaunch(bool remembered) {
        game.Restart([&] {
            if (!remembered) {
                std::filesystem::remove(game.DataFolder() / "settings.json");
            }
        });
    }

    /// Taps now and then until the main menu is there. Before each tap the title invites one, or
    /// says what is wrong, or a window of the login is over it.
    void TapOnToTheMainMenu() {
        game.Play("allow \"\" \n until scene == LoginScene");
        for (int tap = 0; tap < 8; ++tap) {
            game.Play("wait 3");
            if (game.Query("scene") != "LoginScene") {
                break;
            }
            if (game.Query("LoginScene.inFront") == "true") {
                EXPECT_TRUE(game.Query("Invitation:active") == "true" ||
                            game.Query("Trouble:active") == "true")
                    << "a bare title, before tap " << tap;
            }
            game.Play("tap submit");
        }
        game.Play("until scene == MainMenu \n until GameManager.IsLoading == false");
    }

    FaultyServers servers;
    support::Playtest game{{.game = {.deployment = servers.Deployment()}}};
};

TEST_F(StartupFaults, AfterAnyOneFailedAnswerTapsLeadToTheMainMenuWithTheProgress) {
    game.Play("include menus/first-launch.replay \n call GameManager.PassedChapter 4");
    for (const bool remembered : {false, true}) {
        Relaunch(remembered);
        const size_t first = servers.RequestCount();
        game.Play("include menus/launch.replay");
        for (const std::string& path : servers.PathsSince(first)) {
            for (const Fault& fault : Faults) {
                const std::string what = fmt::format("{} for {}, {}", fault.name, path,
                                                     remembered ? "remembered" : "new login");
                SCOPED_TRACE(what);
                Relaunch(remembered);
                servers.SpoilOnce(path, fault.reply);
                TapOnToTheMainMenu();
                game.Play("expect GameManager.PassedChapter == 4");
            }
        }
    }
}

TEST(StartupTrouble, WithEveryServerGoneTheTitleSaysSoAtOnceAndATapTriesAgain) {
    const support::TempFolder folder;
    const base::ManualClock clock;
    const local_service::LocalService service(folder.Path(), clock);
    const std::string json = service.Deployment().ToJson();
    const std::string gone =
        base::ReplaceAll(json, service.Url(), support::LoopbackServer::DeadUrl());
    support::Playtest game({.game = {.deployment = base::DeploymentFile::Parse(gone)}});

    game.Play("allow \"\" \n until scene == LoginScene \n until Trouble:active == true within 10");
    EXPECT_EQ(game.log.Count("ZRSDK init failed"), 1);
    // At the first start the consent is in front of it, and its Agree tries again.
    game.Play("include menus/agree.replay \n wait 2 \n expect Trouble:active == true");
    EXPECT_EQ(game.log.Count("ZRSDK init failed"), 2);
    game.Play("tap submit \n wait 1 \n expect Trouble:active == true");
    EXPECT_EQ(game.log.Count("ZRSDK init failed"), 3);
}

TEST(StartupTrouble, WithEveryServerSilentARealWindowSaysSoWithinTenSeconds) {
    // Servers that take the connection and never answer: only a time limit ends the wait, and
    // a replay's virtual time stands still while a request is on its way.
    const support::DesktopOfItsOwn desktop;
    const support::TempFolder folder;
    const base::ManualClock clock;
    const local_service::LocalService service(folder.Path() / "service", clock);
    support::LoopbackServer silent;
    silent.Hang("*");
    const std::string deployment =
        base::ReplaceAll(service.Deployment().ToJson(), service.Url(), silent.Url());
    setenv("EMBERLINE_DEPLOYMENT", folder.Write("deployment.json", deployment).c_str(), true);

    support::Process game({support::ProgramPath("emberline")});
    // The wait is the game's from its request on; the start before that is the machine's, and a
    // busy machine can stretch it by a second or more.
    ASSERT_TRUE(silent.WaitForRequests("/v3/config", 1, std::chrono::seconds(30))) << game.Output();
    const auto asked = std::chrono::steady_clock::now();
    const support::WindowDriver player(game);
    // The init's failure is what puts the message on the title.
    EXPECT_TRUE(game.AwaitOutput("ZRSDK init failed", std::chrono::seconds(10))) << game.Output();
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(10));
    player.AskToClose();
    EXPECT_EQ(game.Wait(), 0) << game.Output();
    silent.Answer("*", "", 500);
    unsetenv("EMBERLINE_DEPLOYMENT");
}

}  // namespace

// The play-time rules as a player meets them: from the launch, through the desktop back end and
// its login, with every answer coming from the local service over HTTP.

#include <gmock/gmock.h>

#include "base/clock.h"
#include "engine/core/application.h"
#include "engine/ui/text.h"
#include "local_service/local_service.h"
#include "shell/flow/game_manager.h"
#include "support/game/playtest.h"
#include "support/loopback_server.h"

namespace shell {
namespace {

using local_service::Certification;
using testing::HasSubstr;

// Both paths serve to count what the game has asked and to change how the service responds.
constexpr const char* VerifyPath = "/account/verify-session";
constexpr const char* ProbePath = "/isAlive";

class PlayTimeService : public testing::Test {
protected:
    PlayTimeService() {
        // Written before a test launches the game, so the rules are switched on from the start.
        game.WriteAsset("StreamingAssets/config.json", R"({"enableAntiAddiction": true})");
    }

    static local_service::LocalService& Service() { return The<local_service::LocalService>(); }

    // Loads the complete account, changes two fields and saves it, so the others keep their
    // values. The account must exist, or value() throws. A change made after the login shows at
    // the next verification.
    static void CertifyPlayer(Certification certification, int leftSeconds) {
        local_service::Account player = Service().FindAccount(local_service::LocalPlayer).value();
        player.certification = certification;
        player.leftSeconds = leftSeconds;
        Service().SaveAccount(player);
    }

    void LaunchToTheMenu() { game.Play("clock 20:00 \n include menus/first-launch.replay"); }

    void LaunchToTheMenuAsMinor() {
        // The account must be a minor's before the login. With 7200 seconds left at 20:00, the
        // allowance would last until 22:00, so a stop at 21:00 comes from the clock and not from
        // the allowance.
        CertifyPlayer(Certification::Minor, 7200);
        // The login that the consent asks for first tells a minor how much time is left.
        game.Play(R"(clock 20:00
                     include menus/agree.replay
                     until VTAntiAddictionRemindPanel:exists == true
                     wait 0.5
                     click VTAntiAddictionRemindPanel/Button
                     until scene == MainMenu
                     until GameManager.IsLoading == false)");
    }

    void ExpectNotice(std::string_view title, const std::string& words) {
        EXPECT_EQ(game.Get<Text>("TextPanel/Title")->GetText(), title);
        EXPECT_THAT(game.Get<Text>("TextPanel/Content")->GetText(), HasSubstr(words));
    }

    support::Playtest game;
};

TEST_F(PlayTimeService, AMinorPlaysAt2059AndIsStoppedAt2100) {
    LaunchToTheMenuAsMinor();
    // The clock reaches 20:59:58.9 without a notice, which must then appear by 21:00:01.2.
    game.Play(R"(tap submit
                 until scene == Level1-1
                 clock 20:59
                 wait 58.9
                 expect TextPanel:exists == false
                 until TextPanel:exists == true within 2.3)");
    // Confirms that the notice did not come early, while the hour was still 20.
    EXPECT_EQ(base::DateTime::From(The<base::Clock>().LocalNow()).hour, 21);
    ExpectNotice("防沉迷提示", "未成年用户");

    game.Play("wait 0.1");
    // The counts are taken a moment after the notice. Eleven seconds exceed the ten-second round,
    // so an ongoing check would raise them.
    const size_t verifications = Service().Requests(VerifyPath).size();
    const size_t probes = Service().Requests(ProbePath).size();
    game.Play("wait 11");
    EXPECT_EQ(Service().Requests(VerifyPath).size(), verifications);
    EXPECT_EQ(Service().Requests(ProbePath).size(), probes);
    game.Play("click TextPanel/Quit \n expect quitting == true");
}

TEST_F(PlayTimeService, CodeMinus7StopsAMinorWhoseTimeIsUpBeforeNine) {
    LaunchToTheMenuAsMinor();
    // The allowance runs out after the login, with the clock still before nine. The next
    // verification brings the code, hence the limit of just over ten seconds.
    CertifyPlayer(Certification::Minor, 0);
    game.Play("until TextPanel:exists == true within 10.2");
    ExpectNotice("防沉迷提示", "未成年用户");
    EXPECT_EQ(GameManager::Instance->CurUserInfo.value().UserInfoBasic.ResCode, -7);
}

TEST_F(PlayTimeService, AnAdultPlaysOnAtNightWhateverTheVerificationAnswers) {
    LaunchToTheMenu();
    game.Play("clock 23:00 \n allow Lopper");
    // Waits a little longer than one round. The growing count shows that the game asked again
    // after the previous bad answer; without it, the missing panel could just mean that checking
    // had stopped.
    const auto awaitVerification = [this] {
        const size_t before = Service().Requests(VerifyPath).size();
        game.Play("wait 10.2 \n expect TextPanel:exists == false");
        EXPECT_GT(Service().Requests(VerifyPath).size(), before);
    };
    // Not JSON, not an object, no code, and a code of -7 beside a field of the wrong type. The
    // last must not stop the player either, as the answer cannot be read as a whole.
    for (const char* answer : {"<html>", "[]", "{}", R"({"code":-7,"data":{"leftSeconds":[]}})"}) {
        SCOPED_TRACE(answer);
        Service().Answer(VerifyPath, answer);
        awaitVerification();
    }
    // The body carries -7, but it comes with status 500 and so must not count.
    Service().Answer(VerifyPath, R"({"code":-7})", 500);
    awaitVerification();
    Service().Break(VerifyPath);
    awaitVerification();
    Service().Hang(VerifyPath);
    awaitVerification();
}

TEST_F(PlayTimeService, AFailedProbeShowsANoticeThatOneStillUnderWayCloses) {
    LaunchToTheMenu();
    // A probe that has no answer yet is not a failure, so no notice is due in this round.
    Service().Hang(ProbePath);
    game.Play("wait 10.2 \n expect TextPanel:exists == false");
    // The deployment's address now leads to a port where nobody listens.
    std::string& authUrl = The<base::DeploymentFile>().production.authUrl;
    // Keeps the working address for later and puts the dead one in its place, so the next probe
    // fails to connect while the hanging one is still open.
    const std::string reachable = std::exchange(authUrl, support::LoopbackServer::DeadUrl());
    game.Play("until TextPanel:exists == true within 10.2");
    ExpectNotice("温馨提示", "连接服务器失败");

    authUrl = reachable;
    // Lets the hanging probe finish. The limit of one second is far shorter than a round, so the
    // notice closes through that probe and not a new one.
    Service().Restore(ProbePath);
    game.Play("until TextPanel:exists == false within 1");

    // An error status is treated like a failed connection, with the same notice.
    Service().Answer(ProbePath, "", 503);
    game.Play("until TextPanel:exists == true within 10.2");
    ExpectNotice("温馨提示", "连接服务器失败");
}

}  // namespace
}  // namespace shell

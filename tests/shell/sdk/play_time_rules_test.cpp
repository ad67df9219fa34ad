/*
 * Checks the play-time limits with two controlled sources: the fake channel supplies verification
 * answers and a loopback server answers the probes. Most tests prepare both, log in, set the
 * game's clock and let time run, then look for a notice panel and count the requests. The last few
 * call the answer parser and the address builder directly, without a game.
 */
#include "../shell_test.h"
#include "base/deployment.h"
#include "shell/sdk/verification.h"
#include "shell/sdk/zrsdk_callback_impl.h"
#include "support/loopback_server.h"

namespace shell {
namespace {

using testing::HasSubstr;

class PlayTimeTest : public ShellTest {
protected:
    PlayTimeTest() {
        // Configuration and address are set in the constructor, before a test starts its first
        // scene.
        game.WriteAsset("StreamingAssets/config.json", R"({"enableAntiAddiction": true})");
        The<base::DeploymentFile>().production.authUrl = server.Url();
        server.Answer("/isAlive", "ok");
    }

    // The answer has to be in place before the login, which already asks for a verification. Calls
    // up to that point are then discarded, but the server's count of probes is not reset.
    void StartAndLogIn(int code, int certification) {
        Verify(code, certification);
        Play("start Empty as LoginScene");
        ZRSDKCallbackImpl::Instance().OnLoginSuccess("");
        channel.TakeCalls();
    }

    void Verify(int code, int certification) {
        // Doubled braces are literal ones for the formatter, so 0 and 1 give
        // {"code":0,"data":{"certification":1}}.
        channel.verification =
            fmt::format(R"({{"code":{},"data":{{"certification":{}}}}})", code, certification);
    }

    size_t Probes() const { return server.Requests("/isAlive").size(); }

    support::LoopbackServer server;
};

TEST_F(PlayTimeTest, AMinorIsStoppedAtNineAndTheNoticeEndsTheGame) {
    StartAndLogIn(0, 1);
    // After 58 seconds the clock reads 20:59:58 and play goes on. The notice must come by about
    // 21:00:01.
    Play(R"(clock 20:59
            wait 58
            expect TextPanel:exists == false
            until TextPanel:exists == true within 3.2)");
    EXPECT_EQ(TextAt("TextPanel/Title"), "防沉迷提示");
    EXPECT_THAT(TextAt("TextPanel/Content"), HasSubstr("20时至21时登录游戏。\n请合理安排"));
    EXPECT_FALSE(game.Get<Text>("TextPanel/Content")->Overflows());

    Play("wait 0.1");
    // Counting starts shortly after the notice. The 25 seconds that follow would hold two rounds
    // of ten, yet no further panel, channel call or probe may appear.
    channel.TakeCalls();
    const size_t probes = Probes();
    Play("wait 25");
    EXPECT_EQ(game.NodeAt("Layer5")->ChildCount(), 1);
    EXPECT_EQ(channel.TakeCalls().size(), 0u);
    EXPECT_EQ(Probes(), probes);

    Play("click TextPanel/Quit \n expect quitting == true");
}

TEST_F(PlayTimeTest, AnAdultPlaysOnUntilTheServiceSaysOtherwise) {
    StartAndLogIn(0, 2);
    Play("clock 23:00 \n call GameManager.Pause \n wait 25");
    // Two rounds fit into 25 seconds, even though the game is paused. The probes come to three
    // because those made before the calls were discarded still count.
    EXPECT_EQ(channel.TakeCalls().size(), 2u);
    EXPECT_EQ(Probes(), 3u);

    Verify(-3, 2);
    // Code -3 is logged once for the single round in these 10 seconds and does not interrupt an
    // adult, whereas -7 below does.
    Play("allow 返回码[-3] \n wait 10 \n expect TextPanel:exists == false");
    EXPECT_EQ(game.log.Count("【防沉迷】验证不通过，返回码[-3]"), 1);

    Verify(-7, 2);
    Play("until TextPanel:exists == true within 10.1");
    EXPECT_EQ(TextAt("TextPanel/Title"), "防沉迷提示");
}

TEST_F(PlayTimeTest, NothingHappensOnAnotherChannel) {
    channel.id = "bili";
    // A minor with code -7 at 22:00 would be stopped on the channel used above, so the quiet
    // result is due to the channel id alone.
    StartAndLogIn(-7, 1);
    Play("clock 22:00 \n wait 11 \n expect TextPanel:exists == false");
    EXPECT_EQ(Probes(), 0u);
}

TEST_F(PlayTimeTest, NothingHappensUnlessTheConfigurationAsks) {
    // Replaces the fixture's configuration, and must do so before the scene starts.
    game.WriteAsset("StreamingAssets/config.json", "{}");
    StartAndLogIn(-7, 1);
    Play("clock 22:00 \n wait 11 \n expect TextPanel:exists == false");
    EXPECT_EQ(Probes(), 0u);
}

TEST_F(PlayTimeTest, AFailedProbeShowsANoticeThatALateSuccessCloses) {
    StartAndLogIn(0, 2);
    // Gives the first probe time to succeed before the server begins to fail.
    Play("wait 1");
    server.Answer("/isAlive", "", 503);
    Play("until TextPanel:exists == true within 10");
    EXPECT_EQ(TextAt("TextPanel/Title"), "温馨提示");

    server.Answer("/isAlive", "ok");
    // Starts one extra probe by hand, so the notice closes within 0.7 seconds and not at the next
    // round.
    Manager().Start(Manager().CheckInternetReachable());
    Play("until TextPanel:exists == false within 0.7");

    The<base::DeploymentFile>().production.authUrl = support::LoopbackServer::DeadUrl();
    Play("until TextPanel:exists == true within 10.1");
}

TEST_F(PlayTimeTest, AKnownUserKeepsTheirStateAndGetsTheNewTime) {
    Play("start Empty");
    // The second answer names the same uid: the state stays at 5 though 6 arrives, while the 60
    // seconds are taken over. Certification is in neither answer and reads -1.
    Manager().SetCurAntiAddictionInfo(R"({"code":0,"data":{"uid":"u","userState":5}})");
    Manager().SetCurAntiAddictionInfo(
        R"({"code":0,"data":{"uid":"u","userState":6,"leftSeconds":60}})");
    const LoginUserInfoBasic& record = Manager().antiAddictionRecords.Records.at("u");
    EXPECT_EQ(record.UserState, 5);
    EXPECT_EQ(record.TotalAllowedSeconds, 60);
    EXPECT_EQ(record.Certification, -1);
}

TEST(Verification, ReadsAnAnswerBareOrWrapped) {
    // The inner code wins over the outer 0, a result may itself be JSON in a string, and
    // certification may be a number or a numeric string. With no uid in the answer, the name
    // passed in is used.
    for (const char* text : {R"({"code":-7,"data":{"certification":1}})",
                             R"({"code":0,"result":{"code":-7,"data":{"certification":"1"}}})",
                             R"({"result":"{\"code\":-7,\"data\":{\"certification\":1}}"})"}) {
        const Verification answer = Verification::Parse(text, "me").value();
        EXPECT_EQ(answer.code, -7);
        EXPECT_EQ(answer.certification, 1);
        EXPECT_EQ(answer.userId, "me");
    }
}

TEST(Verification, IgnoresWhatIsNoObjectAndRefusesWrongNumbers) {
    // These give an empty result, even where an outer code of -7 stands beside an unusable result.
    // The second group are objects with a missing or mistyped field, and those throw.
    for (const char* text :
         {"", "<html>", "[]", R"({"code":-7,"result":3})", R"({"result":"x"})"}) {
        EXPECT_FALSE(Verification::Parse(text, "me")) << text;
    }
    for (const char* text : {"{}", R"({"code":"x"})", R"({"code":0,"data":{"leftSeconds":[]}})"}) {
        EXPECT_THROW(Verification::Parse(text, "me"), base::JsonError) << text;
    }
}

TEST(ProbeUrl, UsesItsOwnPortUnlessTheAddressNamesOne) {
    // The given path is dropped. Colons inside the brackets of an IPv6 address do not count as a
    // port, and a port that is written out is kept, even 80 for http.
    EXPECT_EQ(ProbeUrl("https://auth.test/v1"), "https://auth.test:18888/isAlive");
    EXPECT_EQ(ProbeUrl("http://[::1]"), "http://[::1]:18888/isAlive");
    EXPECT_EQ(ProbeUrl("http://[::1]:80/"), "http://[::1]:80/isAlive");
}

}  // namespace
}  // namespace shell

/*
 * Feeds the game the results a sales channel would report and checks its reaction. A test picks
 * the channel, starts a scene, and then calls the callbacks by hand for init, login, exit or
 * notices. The outcome is read from the calls noted by the fake channel, from the manager's state,
 * and from panels and save folders.
 */
#include "shell/sdk/zrsdk_callback_impl.h"

#include "../shell_test.h"
#include "platform_sdk/base64_utils.h"

namespace shell {
namespace {

using testing::ElementsAre;

class ChannelTest : public ShellTest {
protected:
    // The id is set before the scene starts, and the calls made by the start are dropped, so
    // expected lists begin with the test's own actions.
    void StartOn(std::string channelId) {
        channel.id = std::move(channelId);
        Play("start Empty as LoginScene");
        channel.TakeCalls();
    }

    static ZRSDKCallbackImpl& Results() { return ZRSDKCallbackImpl::Instance(); }

    // OnLoginSuccess expects its text in Base64, so tests can write the plain JSON here.
    static void LogIn(std::string_view info) {
        Results().OnLoginSuccess(platform_sdk::Base64Utils::Instance().Encode(info));
    }
};

// Requests made before the init are held back and merged into one login. The second init result
// must not trigger it again.
TEST_F(ChannelTest, ALoginWaitsForTheInitAndRunsOnce) {
    StartOn("pelorin");
    Manager().CallZRSDKLogin();
    Manager().CallZRSDKLogin();
    EXPECT_THAT(channel.TakeCalls(), ElementsAre());
    Results().OnInitSuccess();
    Results().OnInitSuccess();
    EXPECT_THAT(channel.TakeCalls(), ElementsAre("login"));
}

TEST_F(ChannelTest, TheAuthInfoNamesTheUser) {
    StartOn("pelorin");
    // The order of the rows matters, since text that is not JSON keeps the user of the row before.
    // A uid is joined to the channel id, so 42 becomes pelorin__42, and a number is accepted like
    // text. An empty uid falls back to the device id without a prefix, and with neither the user
    // is "anonymity".
    for (const auto& [info, user] : {std::pair{"{}", "anonymity"},
                                     {R"({"uid":"42","deviceId":"d"})", "pelorin__42"},
                                     {"no JSON", "pelorin__42"},
                                     {R"({"uid":"","deviceId":"d"})", "d"},
                                     {R"({"uid":7})", "pelorin__7"}}) {
        LogIn(info);
        EXPECT_EQ(Manager().UID, user);
        EXPECT_TRUE(exists(game.DataFolder() / user / "save/save.dat")) << user;
    }
    // Text that cannot be decoded throws and leaves the last user in place.
    EXPECT_THROW(Results().OnLoginSuccess("not Base64!"), std::invalid_argument);
    EXPECT_EQ(Manager().UID, "pelorin__7");

    // The user's name doubles as a folder name, so one with a path in it must not create a folder
    // outside the data folder.
    LogIn(R"({"deviceId":"../outside"})");
    EXPECT_FALSE(exists(game.DataFolder() / "../outside"));
}

TEST_F(ChannelTest, EachUserHasTheirOwnProgress) {
    StartOn("pelorin");
    LogIn(R"({"uid":"a"})");
    Manager().SetPassedChapter(4);
    // Switching ends the login, and the progress of 4 must come back from user a's own save after
    // b has played.
    Manager().CallZRSDKSwitchAccount();
    EXPECT_FALSE(Manager().LoginSuccssfully);

    LogIn(R"({"uid":"b"})");
    EXPECT_EQ(Manager().PassedChapter(), 0);
    LogIn(R"({"uid":"a"})");
    EXPECT_EQ(Manager().PassedChapter(), 4);
}

TEST_F(ChannelTest, RolesAndLevelsAreReportedFromTheLoginOn) {
    StartOn("bili");
    // Loaded before the login, so chapter 9 does not show up in the expected calls.
    Play("call GameManager.LoadChapter 9");
    LogIn(R"({"uid":"a"})");
    // The second login of the same user reports entering again but no second creation of the role.
    LogIn(R"({"uid":"a"})");
    Play("call GameManager.LoadChapter 2 \n call GameManager.PassLevel");
    EXPECT_THAT(channel.TakeCalls(),
                ElementsAre("verifySession", "enter bili__a", "create bili__a", "verifySession",
                            "enter bili__a", "begin Level2-1", "pass Level2-1"));
}

TEST_F(ChannelTest, QuittingAsksOnceAndLogsOut) {
    StartOn("pelorin");
    // Two requests to quit leave a single panel on the layer.
    Results().OnNoChannelExit();
    Results().OnNoChannelExit();
    EXPECT_EQ(game.NodeAt("Layer6")->ChildCount(), 1);

    // ExitGame passes the wish to the channel; logging out and quitting follow once OnExit reports
    // back.
    Manager().ExitGame();
    Results().OnExit();
    EXPECT_THAT(channel.TakeCalls(), ElementsAre("exit", "logout"));
    EXPECT_TRUE(App().IsQuitting());
}

TEST_F(ChannelTest, OneChannelQuitsWithoutALogout) {
    StartOn("nubia");
    Results().OnExit();
    EXPECT_THAT(channel.TakeCalls(), ElementsAre());
    EXPECT_TRUE(App().IsQuitting());
}

TEST_F(ChannelTest, SwitchingAccountsDependsOnTheChannel) {
    for (const auto& [id, canSwitch] : {std::pair{"steam", false}, {"", false}, {"bili", true}}) {
        channel.id = id;
        EXPECT_EQ(Results().CanSwitchAccount(), canSwitch) << id;
    }
    // The last id in the loop allowed switching, so this flag alone turns the answer to false.
    Results().IsTOVLancher = true;
    EXPECT_FALSE(Results().CanSwitchAccount());
}

TEST_F(ChannelTest, AChannelsOwnNoticeShowsItsFirstContent) {
    StartOn("wegame");
    const std::string notice = R"({"actions":[1,{"action":{"content":2}},
        {"action":{"content":"first"}},{"action":{"content":"second"}}]})";
    // None of these holds a usable action, so they must pass without an error or a notice.
    for (const char* junk : {"", "[]", R"({"actions":{}})", R"({"actions":[]})"}) {
        Results().OnZRGenericCallBack(0, "antiAddiction", junk);
    }
    Results().OnZRGenericCallBack(0, "other", notice);
    EXPECT_FALSE(Manager().IsAntiAddictionShowed);

    // The entry that is a number and the one whose content is not text are skipped, and the search
    // ends at the first text.
    Results().OnZRGenericCallBack(0, "antiAddiction", notice);
    EXPECT_EQ(game.NodeAt("Layer5")->ChildCount(), 1);
    EXPECT_EQ(TextAt("TextPanel/Content"), "first");
}

TEST_F(ChannelTest, TheContactLineFollowsTheChannel) {
    // The channel keeps its initial id, pelorin. The first text has a pair for it; the second
    // lists another channel and so shows the default.
    game.StartScene(R"(
- name: Listed
  Text: {}
  DiffContactInfo:
    {TextAddress: ., DefaultContact: any, ContactPairs: [{ChannelID: pelorin, ContactStr: ours}]}
- name: Unlisted
  Text: {}
  DiffContactInfo:
    {TextAddress: ., DefaultContact: any, ContactPairs: [{ChannelID: bili, ContactStr: theirs}]}
)");
    EXPECT_EQ(TextAt("Listed"), "ours");
    EXPECT_EQ(TextAt("Unlisted"), "any");
}

}  // namespace
}  // namespace shell

/*
 * Checks what the game keeps on disk and how it gets by when files or the policy site fail it. The
 * tests drive it by script lines and by direct calls on the game manager, and see what was stored
 * by restarting, reloading or switching the user's save folder. Settings tied to the screen are
 * read back from the engine's screen, and the policy site is played by a loopback server.
 */
#include <fstream>

#include "../shell_test.h"
#include "base/deployment.h"
#include "base/files.h"
#include "engine/core/screen.h"
#include "shell/flow/login_panel.h"
#include "support/loopback_server.h"

namespace shell {
namespace {

using GameFilesTest = ShellTest;

TEST_F(GameFilesTest, SettingsSurviveARestartButTheLanguageDoesNot) {
    Play(R"(start Empty
            call GameManager.BGMVolume 0.25
            call GameManager.ControlTip true
            call GameManager.ConfirmedPrivacy true
            call GameManager.SetLanguage fr_fr)");
    // What the calls set in memory goes with the restart, so the expectations below can only be
    // met from the files. The language falls back to zh_cn.
    game.Restart();
    Play(R"(start Empty
            expect GameManager.BGMVolume == 0.25
            expect GameManager.ControlTip == true
            expect GameManager.ConfirmedPrivacy == true
            expect GameManager.Language == zh_cn)");
}

TEST_F(GameFilesTest, ANewGameKeepsOnlyTheVolumesAndTheTouchLayout) {
    Play("start Empty");
    SaveFile kept = SaveFile::Default();
    kept.soundVolume = 0.5f;
    kept.inputSetting.ChangeJump = true;
    // The default save with just a volume and a touch setting changed. The calls after it add
    // things that the clearing has to drop again, so that loading gives back exactly this.
    Manager().saveFile = kept;
    Manager().UnloadAllLevel();
    Manager().StoreFullScreen(false);
    Manager().SetConfirmedPrivacy(true);

    Manager().ClearSave();
    Manager().LoadSave();
    EXPECT_EQ(Manager().saveFile, kept);
    EXPECT_EQ(Manager().deviceRelateInfo, DeviceRelateInfo{.language = LanguageEnum::zh_cn});
}

TEST_F(GameFilesTest, TheGameIsPlayableWhenNothingCanBeWritten) {
    // Plain files take the names of the two folders, so the game can neither create the folders
    // nor write into them.
    std::filesystem::create_directories(game.DataFolder());
    for (const char* folder : {"anonymity", "device-relate"}) {
        std::ofstream(game.DataFolder() / folder) << "a file in the folder's place";
    }
    // Without the allow line the first logged write error would fail the script.
    Play(R"(allow Cannot
            start MainMenu
            call GameManager.GameStart
            until GameManager.IsLoading == false
            expect scene == Level1-1
            call PanelManager.LoadPanel TipControlPanel, 1
            wait 0.1
            click OK
            until TipControlPanel:exists == false within 1)");
    // Proves that writing did fail, so that the run above was not an ordinary one.
    EXPECT_GT(game.log.Errors().size(), 0u);

    // A direct caller gets the error as an exception, yet the setting is in force: the touch panel
    // shows.
    EXPECT_THAT([&] { Manager().SetInputSetting({.Joystick = false}); },
                testing::ThrowsMessage<base::FileError>(testing::HasSubstr("anonymity/save")));
    Play("expect TouchPanel:active == true");
}

TEST_F(GameFilesTest, AWindowIsFittedToTheMonitor) {
    Play("start Empty \n screen 2560 1080 \n call GameManager.SetFullScreen false");
    // 2560 x 1080 times 5/6 is 2133 x 900. On the 1024 x 768 monitor the width is again 5/6, 853,
    // but the height is the 480 that makes it 16:9, not 5/6 of 768, which is 640.
    EXPECT_EQ(The<Screen>().WindowedSize(), IVec2(2133, 900));
    Play("screen 1024 768 \n call GameManager.SetFullScreen false");
    EXPECT_EQ(The<Screen>().WindowedSize(), IVec2(853, 480));
    EXPECT_FALSE(Manager().FullScreen());
    Play("call GameManager.SetFullScreen true");
    EXPECT_TRUE(The<Screen>().IsFullScreen());
}

TEST_F(GameFilesTest, TheScreenModeHoldsAfterARestartAndFollowsTheUser) {
    // The path must change before the reload, which would otherwise read the previous user's files
    // again.
    const auto logInAs = [](std::string_view user) {
        SaveManager& saves = Manager().GetSaveManager();
        saves.RefreshSavePath(saves.SaveFolderOf(user));
        Manager().ReloadFile();
    };
    Play("start Empty");
    EXPECT_TRUE(The<Screen>().IsFullScreen());
    logInAs("ann");
    Manager().SetFullScreen(false);

    game.Restart();
    Play("start Empty");
    EXPECT_FALSE(The<Screen>().IsFullScreen());
    // Nothing was ever stored for ben, so he gets the full screen of a first start, and ann's
    // window must come back after him.
    logInAs("ben");
    EXPECT_TRUE(The<Screen>().IsFullScreen());
    logInAs("ann");
    EXPECT_FALSE(The<Screen>().IsFullScreen());
}

TEST_F(GameFilesTest, AnyAnswerOfThePolicySiteLeavesAVersionAndAPage) {
    struct Case {
        std::string answer;
        int status;
        std::string version;
        std::string page;  // empty for the default one
    };
    support::LoopbackServer site;
    // Set before the start, so that whatever the game asks of the policy site goes to the loopback
    // server.
    The<base::DeploymentFile>().production.policySiteUrl = site.Url();
    Play("start Empty \n wait 0.1");

    // The cases run in order on one game and build on each other: version 4 comes from the second
    // and outlasts the bad answers after it, while the page falls back to the default with each of
    // them. A good body with status 500 counts as bad too.
    for (const auto& [answer, status, version, page] :
         std::vector<Case>{{R"({"data":[{"version":"3","url":""}]})", 200, "3", ""},
                           {R"({"data":[{"version":"4","url":"https://a.test/4"}]})", 200, "4",
                            "https://a.test/4"},
                           {R"({"data":[{"version":"5","url":"https://a.test/5"}]})", 500, "4", ""},
                           {R"({"data":[{"version":6,"url":[]}]})", 200, "4", ""},
                           {R"({"data":[]})", 200, "4", ""},
                           {R"({"data":[7]})", 200, "4", ""},
                           {R"({"data":{"version":"8"}})", 200, "4", ""},
                           {"<html>", 200, "4", ""}}) {
        SCOPED_TRACE(answer);
        // Both documents are asked for at this one path and told apart by the query, so one answer
        // serves both versions and both pages.
        site.Answer("/api.php", answer, status);
        Play("call GameManager.LoadFile \n wait 0.1");
        EXPECT_EQ(Manager().EulaVersion(), version);
        EXPECT_EQ(Manager().PolicyVersion(), version);
        EXPECT_EQ(LoginPanel::EULAURL(), page.empty() ? site.Url("/show-181-12-1.html") : page);
        EXPECT_EQ(LoginPanel::PRIVACYPOLICYURL(),
                  page.empty() ? site.Url("/show-181-13-1.html") : page);
    }
    // Nor does a site that nobody answers for.
    The<base::DeploymentFile>().production.policySiteUrl = support::LoopbackServer::DeadUrl();
    Play("call GameManager.LoadFile \n wait 0.1");
    EXPECT_EQ(Manager().EulaVersion(), "4");
    EXPECT_EQ(LoginPanel::EULAURL(), support::LoopbackServer::DeadUrl("/show-181-12-1.html"));

    EXPECT_TRUE(Manager().PolicyVersionUpdated);
    // The dead address took the last requests, so the newest one seen here is from the loop's
    // final case: the policy's, with id 13.
    EXPECT_EQ(site.Requests().back().query,
              "op=search_api&action=get_article_detail&catid=181&id=13&is_more=1");
}

}  // namespace
}  // namespace shell

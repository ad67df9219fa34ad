/*
 * Plays the about panel from the main menu by script and checks its music, its support entry and
 * the pages it opens. A local service supplies the answers for the switch path, so each test sets
 * an answer before it opens the panel. The fixture's one game runs for a whole test, which lets a
 * test open the panel again and see what was kept.
 */
#include <gmock/gmock.h>

#include "local_service/local_service.h"
#include "shell/audio/audio_manager.h"
#include "shell/prelude.h"
#include "support/game/playtest.h"

namespace shell {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

constexpr const char* SwitchPath = "/api/config/tag/zt_game_config";

class AboutPanelTest : public testing::Test {
protected:
    AboutPanelTest() { game.Play("start MainMenu\nwait 0.2"); }

    static local_service::LocalService& Site() { return The<local_service::LocalService>(); }
    static bool IsPlaying(std::string_view name) { return AudioManager::Instance->IsPlaying(name); }

    // The first click arms the menu button and the second confirms it.
    void Open() { game.Play("click About\nclick About\nwait 0.1"); }
    void Leave() { game.Play("click\nwait 0.7\nexpect AboutPanel:exists == false"); }

    support::Playtest game;
};

TEST_F(AboutPanelTest, ItsMusicTakesTheMenusPlaceAfterHalfASecond) {
    // Open waits only 0.1 seconds, so the panel closes before its music is due. After the 0.7
    // seconds in Leave a change still pending would have come through.
    Open();
    Leave();
    EXPECT_FALSE(IsPlaying("about"));

    Open();
    game.Play("wait 0.6");
    EXPECT_TRUE(IsPlaying("about"));
    EXPECT_FALSE(IsPlaying("MainMenu"));
    game.Play("tap cancel\nwait 0.7");
    EXPECT_FALSE(IsPlaying("about"));
    EXPECT_TRUE(IsPlaying("MainMenu"));
}

TEST_F(AboutPanelTest, OnlyTheTextOneTurnsTheSupportEntryOn) {
    // The last answer has the right body but status 500, so the body alone must not count. The
    // number 1 is refused as well as the text 0.
    const std::pair<std::string, int> answers[] = {{"<html>", 200},
                                                   {"[1]", 200},
                                                   {"{}", 200},
                                                   {R"({"dbsa_switch": 1})", 200},
                                                   {R"({"dbsa_switch": "0"})", 200},
                                                   {R"({"dbsa_switch": "1"})", 500}};
    for (const auto& [body, status] : answers) {
        Site().Answer(SwitchPath, body, status);
        Open();
        EXPECT_EQ(game.Query("Support:active"), "false") << body;
        Leave();
    }
    EXPECT_EQ(Site().Requests(SwitchPath).size(), std::size(answers));
    EXPECT_EQ(game.log.Count("后台已关闭DBSA入口"), 2);

    Site().Break(SwitchPath);
    Open();
    game.Play("expect Support:active == false");
}

TEST_F(AboutPanelTest, WhatTheSiteReplacesHoldsForTheRunAndTheRestIsKept) {
    Site().Answer(SwitchPath, R"({"dbsa_switch": "1", "dbsa_text": "", "dbsa_wtb": 7,
                                  "dbsa_dn": "https://support.example/give"})");
    Open();
    Leave();
    // This answer names no address, yet Donate must still open the one from the first answer. The
    // empty text and the number 7 replaced nothing, so the built-in text and toolbox address stay.
    Site().Answer(SwitchPath, R"({"dbsa_switch": "1"})");
    Open();
    game.Play("tap down\ntap submit\nwait 0.3\nclick Donate\nclick Toolbox");
    EXPECT_THAT(game.Query("Context:Text.Text"), StartsWith("The Depression and Bipolar"));
    EXPECT_THAT(game.GetDriver().OpenedPages(),
                ElementsAre("https://support.example/give",
                            Site().Deployment().production.supportToolboxUrl));

    // One click closes the inner panel only, and the about panel gets the selection back.
    game.Play(R"(click
                 wait 0.6
                 expect DBSAPanel:exists == false
                 expect AboutPanel.IsSelected == true)");
}

}  // namespace
}  // namespace shell

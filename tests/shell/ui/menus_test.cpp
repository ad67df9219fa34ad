/*
 * Plays through the main menu, the options, the pause menu and the smaller panels, and checks the
 * game's state after each stretch. MenusByKeys runs each of its tests once on the keyboard and
 * once on a gamepad, moving the selection step by step, so its key sequences depend on how the
 * controls are laid out. Menus works mostly with clicks and calls into the game. Both start a
 * scene in a fresh Playtest and leave waits after actions that open or close panels.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/scene/template.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "shell/audio/audio_manager.h"
#include "shell/flow/game_manager.h"
#include "support/game/playtest.h"

namespace shell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// Plays by keys, on the keyboard and on a gamepad.
class MenusByKeys : public testing::TestWithParam<std::string> {
protected:
    void Start(const std::string& scene) {
        // The device is chosen once the scene runs, and the wait lets the menu settle before the
        // first key.
        game.Play("start " + scene + "\ndevice " + GetParam() + "\nwait 0.2");
    }

    /// Taps the controls in turn, and lets panels open or close after those that can do that.
    void Tap(std::initializer_list<std::string> controls) {
        for (const std::string& control : controls) {
            const bool acts = control == "submit" || control == "cancel";
            game.Play("tap " + control + (acts ? "\nwait 0.6" : "\nwait 0.05"));
        }
    }

    support::Playtest game;
};

TEST_P(MenusByKeys, ChangeAVolumeAndTheLanguageAndThenStart) {
    Start("MainMenu");
    // Up leads to the options. Three presses to the left take the music volume from 1 to 0.7, a
    // tenth each, and the last submit opens the language list.
    Tap({"up", "submit", "left", "left", "left", "down", "down", "left", "submit"});
    game.Play(R"(expect GameManager.BGMVolume == 0.7
                 expect Music/ValueText:Text.Text == 70
                 expect Item7:Button.IsSelected == true)");
    // Item7 stands for Chinese, and one step down from it lies Polish.
    Tap({"down", "submit"});
    game.Play(R"(expect GameManager.Language == pl_pl
                 expect Back/Label:Text.Text == Wróć)");
    // The first cancel may only move the selection to the way out, so it takes a second to be sure
    // of closing the panel.
    Tap({"cancel", "cancel"});
    game.Play("expect MenuOptionPanelMobile:exists == false");
    Tap({"down", "submit"});
    game.Play(R"(until scene == Level1-1
                 until MainMenuPanel:exists == false within 1)");
}

/// Where a node lies on the screen, in pixels.
Rect ScreenArea(const Node& node) {
    const Rect area = node.GetComponent<Rectangle>()->Area();
    return {LocalToScreen(node, area.min), LocalToScreen(node, area.max)};
}

TEST_P(MenusByKeys, TheLinksHaveNeighboursAndTheLanguagesLieInsideTheSettings) {
    for (const std::string screen : {"1280 720", "1024 768", "1680 720"}) {
        SCOPED_TRACE(screen);
        // The menu starts before the screen changes its shape, so the layout has to follow a
        // change in a running scene.
        Start("MainMenu");
        game.Play("screen " + screen);
        Tap({"up", "submit", "down", "down", "down"});
        game.Play("expect Privacy:NormalButton.IsSelected == true");
        Tap({"left"});
        game.Play("expect Agreement:NormalButton.IsSelected == true");
        Tap({"right", "up", "left", "submit"});
        game.Play("expect Language:NormalDropdown.IsOpen == true");

        // The vertical axis points up, so min.y is the lower edge, and the entries must have their
        // upper edges below it.
        const float soundBottom = ScreenArea(*game.NodeAt("Sound")).min.y;
        const Rect panel = ScreenArea(*game.NodeAt("MenuOptionPanelMobile"));
        // There are nine entries, Item0 to Item8, because the two forms of Chinese share one.
        for (int entry = 0; entry < 9; ++entry) {
            const Rect item = ScreenArea(*game.NodeAt("Item" + std::to_string(entry)));
            EXPECT_LT(item.max.y, soundBottom) << entry;
            EXPECT_GE(item.min.x, panel.min.x) << entry;
            EXPECT_LE(item.max.x, panel.max.x) << entry;
            EXPECT_GT(item.min.y, panel.min.y) << entry;
        }
        // The entries lie in two columns, and the keys go across them as down them.
        Tap({"down", "right"});
        game.Play(R"(expect Item8:Button.IsSelected == true
                     tap cancel
                     wait 0.1
                     expect Language:NormalDropdown.IsOpen == false)");
        // The options are still open here, so the next screen shape starts from a new game.
        game.Restart();
    }
}

TEST_P(MenusByKeys, TheSelectionOutlastsTheFullScreenToggleAndTheMouse) {
    Start("MainMenu");
    Tap({"up", "submit", "down", "down", "left", "left"});
    // The state is compared with what it was at the start, so the test does not depend on the mode
    // in which the game opens.
    const std::string full = game.Query("GameManager.FullScreen");
    Tap({"submit"});
    // Hovering over the panel and its title must not take the selection away; otherwise the next
    // submit would miss the toggle and the mode would not change back.
    game.Play(R"(expect FullScreen:Toggle.IsSelected == true
                 hover MenuOptionPanelMobile
                 wait 0.1
                 hover Title
                 wait 0.1)");
    EXPECT_NE(game.Query("GameManager.FullScreen"), full);
    Tap({"submit"});
    EXPECT_EQ(game.Query("GameManager.FullScreen"), full);
}

TEST_P(MenusByKeys, QuitOnlyAfterTheQuestionIsAnsweredWithYes) {
    Start("MainMenu");
    game.Play("call GameManager.EnableZRSDKLogin false");
    // Cancelling in the main menu only brings the selection to Exit, and doing it again does not
    // open the question.
    Tap({"cancel", "cancel"});
    game.Play(R"(expect Exit:MenuButton.IsSelected == true
                 expect ExitConfirmPanel:exists == false)");
    // The first submit opens the question and the second answers it with the no that is selected
    // from the start.
    Tap({"submit", "submit"});
    game.Play(R"(expect ExitConfirmPanel:exists == false
                 expect quitting == false)");
    // The first press to the right must end on Exit, because the submit after it has to ask again.
    // The second moves from no to yes.
    Tap({"right", "submit", "right", "submit"});
    game.Play("expect quitting == true");
}

TEST_P(MenusByKeys, PauseChangeTheLanguageResumeAndLeave) {
    Start("Level1-2");
    Tap({"cancel"});
    game.Play(R"(expect GameManager.isPausing == true
                 expect LevelPausePanelMobile:CanvasGroup.Alpha == 1
                 expect ToChapters:active == false)");
    Tap({"up", "left", "submit", "down", "down", "submit"});
    game.Play("expect GameManager.Language == zh_tw");
    Tap({"down", "submit", "cancel"});
    // The first may only have brought the selection to the button.
    Tap({"cancel"});
    game.Play(R"(expect GameManager.isPausing == false
                 expect LevelPausePanelMobile:exists == false)");

    // Nothing wraps round from the end of the row to the way out of the level.
    Tap({"cancel", "up", "right", "right"});
    game.Play(R"(expect scene == Level1-2
                 expect Continue:NormalButton.IsSelected == true)");
    // Leaving asks first, and a no gives the keys back to the button that asked.
    Tap({"up", "left", "left", "submit"});
    game.Play("expect LeaveLevelPanel:exists == true");
    // The no is selected when the question opens, so a careless second submit does not leave the
    // level.
    Tap({"submit"});
    game.Play(R"(expect LeaveLevelPanel:exists == false
                 expect ToTitle:NormalButton.IsSelected == true
                 expect GameManager.isPausing == true)");
    // Leaving must also end the pause, or the main menu would start with the game still paused.
    Tap({"submit", "right", "submit"});
    game.Play(R"(until scene == MainMenu
                 until GameManager.IsLoading == false
                 expect GameManager.isPausing == false)");
    // The level that was left, and not its chapter's first, is the one played again.
    Tap({"submit"});
    game.Play("until scene == Level1-2");
}

TEST_P(MenusByKeys, ChangeTheTouchLayoutFromTheOptionsAndChangeItBackInAPause) {
    Start("MainMenu");
    Tap({"up", "submit", "down", "down", "right", "submit"});
    Tap({"down", "down", "submit", "right", "submit"});
    // The stored setting is checked first; the level further down shows that the joystick takes it
    // over.
    EXPECT_TRUE(GameManager::Instance->GetInputSetting().ChangeJump);
    game.Play("expect InputSettingPanel:exists == false");
    Tap({"cancel", "cancel", "down", "submit"});

    game.Play("until scene == Level1-1\nuntil GameManager.IsLoading == false");
    // The tutorial, and not the end of the transition, hands the controls over.
    game.Play("expect Player.CanJump == false\nexpect VirtualJoystick.ChangeJump == true");
    // This undoes the change while the level is running. The joystick that is already there has to
    // follow, not just the stored setting, and the last cancels must lead back to the pause
    // without ending it.
    Tap({"cancel", "up", "submit", "down", "down", "submit", "cancel", "cancel"});
    game.Play(R"(expect VirtualJoystick.ChangeJump == false
                 expect InputSettingPanel:exists == false
                 expect GameManager.isPausing == true)");
    Tap({"down", "submit"});
    game.Play("expect GameManager.isPausing == false");
}

TEST_P(MenusByKeys, ANoticeKeepsTheKeysFromAMenuThatOpensBehindIt) {
    Start("Level1-2");
    // The notice is open before the pause menu is asked for. If the menu behind it took the keys,
    // up and submit would act there, and the game would not quit.
    GameManager::Instance->OnAntiAddiction("Content", "Title");
    Tap({"cancel", "up", "submit"});
    game.Play("expect quitting == true");
}

TEST_P(MenusByKeys, ResumeWithoutJumping) {
    Start("Level1-2");
    game.Play("wait 1");
    // A jump changes the colour, so the colour tells whether the submit that resumed the game also
    // counted as a jump. The real jump at the end proves that the colour would have shown it.
    const std::string colour = game.Query("ColorManager.colorType");
    Tap({"cancel", "submit"});
    EXPECT_EQ(game.Query("ColorManager.colorType"), colour);
    Tap({"jump"});
    EXPECT_NE(game.Query("ColorManager.colorType"), colour);
}

// The empty first argument leaves out the prefix, and the device's name ends each test's name, as
// in ResumeWithoutJumping/keyboard. GoogleTest allows only letters, digits and underscores in such
// a name.
INSTANTIATE_TEST_SUITE_P(, MenusByKeys, testing::Values("keyboard", "gamepad"),
                         [](const auto& info) { return info.param; });

class Menus : public testing::Test {
protected:
    Menus() { game.Play("start MainMenu\nwait 0.1"); }

    // The first click arms Option and the second confirms it, as the next test shows in detail.
    void OpenOptions() { game.Play("click Option\nclick Option\nwait 0.3"); }

    support::Playtest game;
};

TEST_F(Menus, AClickOnlyConfirmsAButtonThatIsArmed) {
    // The click on Option takes the selection from About but only arms its new target, so even
    // after a second no panel is open. The left key brings About back and arms it too, and a
    // single click is then enough.
    game.Play(R"(click About
                 click Option
                 wait 1
                 expect About:MenuButton.active == false
                 expect MenuOptionPanelMobile:exists == false
                 tap left
                 wait 0.5
                 click About
                 expect AboutPanel:exists == true)");
}

TEST_F(Menus, AskForALoginInsteadOfActingUntilThereIsOne) {
    GameManager& manager = *GameManager::Instance;
    // Before the SDK is ready, asking leaves this note and opens no window.
    manager.LoginSuccssfully = manager.ZRSDKInitSuccess = false;
    // The empty name makes a click without a target, which has to ask for a login as well.
    for (const std::string target : {"Start", "Option", "About", ""}) {
        // The note is cleared each time, so that it must come from this target and not from the
        // one before.
        manager.NeedRetryLogin = false;
        game.Play("click " + target + "\nclick " + target);
        EXPECT_TRUE(manager.NeedRetryLogin) << target;
        game.Play(R"(expect MainMenuPanel.Active == true
                     expect GameManager.IsLoading == false)");
    }
}

TEST_F(Menus, TheLanguageListOpensAtTheStoredLanguage) {
    const std::pair<std::string, std::string> cases[] = {
        {"zh_cn", "中文"}, {"zh_tw", "中文"}, {"pl_pl", "Polski"}, {"ko_kr", "한국어"}};
    for (const auto& [language, entry] : cases) {
        game.Play("call GameManager.Language " + language);
        OpenOptions();
        EXPECT_EQ(game.Query("Language/Label:Text.Text"), entry);
        // Both forms of Chinese show the same entry, so merely opening the list must not turn a
        // stored zh_cn into zh_tw. Choosing that entry does store zh_tw, as the end of the test
        // shows.
        EXPECT_EQ(game.Query("GameManager.Language"), language);
        game.Play("click Back\nwait 0.6");
    }
    OpenOptions();
    game.Play(R"(click Language
                 expect Item8:exists == true
                 expect Item9:exists == false
                 click Item7
                 expect GameManager.Language == zh_tw)");
}

TEST_F(Menus, TheLanguageButtonGoesRoundAllButSimplifiedChinese) {
    game.Play("call PanelManager.LoadPanel LevelSystemSettingPanelMobile, 2\nwait 0.1");
    std::vector<std::string> seen;
    // Nine presses go once round and the tenth comes back to zh_tw, so a zh_cn anywhere in the
    // round would show up.
    for (int press = 0; press < 10; ++press) {
        game.Play("click NextLanguage");
        seen.push_back(game.Query("GameManager.Language"));
    }
    EXPECT_THAT(seen, ElementsAre("zh_tw", "pl_pl", "en_us", "de_de", "fr_fr", "it_it", "es_es",
                                  "ja_jp", "ko_kr", "zh_tw"));
    // The label and the list must follow the button; 7 is the place of zh_tw in the list.
    game.Play(R"(expect Text_Language:Text.Text == 繁體中文
                 expect Language:Dropdown.Value == 7)");
}

TEST_F(Menus, ADraggedVolumeIsSavedTwiceASecondAndOnLeaving) {
    OpenOptions();
    game.Play("wait 0.5\nfinger 0 down Sound");
    std::set<double> saved;
    for (int tenth = 0; tenth < 12; ++tenth) {
        // The finger stays down throughout, so the moves form one drag. The set keeps each stored
        // value once: a save at every move would leave about twelve values in it, not three.
        game.Play("finger 0 move -10 0");
        saved.insert(game.Number("GameManager.SoundVolume"));
    }
    EXPECT_EQ(saved.size(), 3);

    game.Play("finger 0 up\nclick Back");
    // Leaving stores the last position even when no regular save was due. The player must have the
    // same volume, and the music volume must not have moved along.
    EXPECT_NEAR(GameManager::Instance->SoundVolume(), 0.23, 0.02);
    EXPECT_EQ(GameManager::Instance->SoundVolume(), AudioManager::Instance->PublicSoundVolume);
    EXPECT_EQ(GameManager::Instance->BGMVolume(), 1);
}

TEST_F(Menus, SavedVolumesHoldAfterAStartAndForEachUser) {
    game.Play("call GameManager.BGMVolume 0.25\ncall GameManager.SoundVolume 0.5");
    // The restart makes the volumes come from the save. Both values are exact in binary, so they
    // can be compared without a tolerance.
    game.Restart();
    game.Play("start MainMenu");
    EXPECT_EQ(AudioManager::Instance->PublicBGMVolume, 0.25f);
    EXPECT_EQ(AudioManager::Instance->PublicSoundVolume, 0.5f);

    // The new folder holds no save, so reloading must bring back the default of 1 and not keep the
    // other user's 0.25.
    GameManager::Instance->GetSaveManager().RefreshSavePath(game.DataFolder() / "another/save");
    GameManager::Instance->ReloadFile();
    EXPECT_EQ(AudioManager::Instance->PublicBGMVolume, 1);
}

TEST_F(Menus, TheSaveIsClearedOnlyByYes) {
    game.Play("call GameManager.PassedChapter 4");
    OpenOptions();
    // Refusing and clicking without a target both close the question, and the progress stays at 4.
    // Only Accept sets it to 0.
    game.Play(R"(click ClearSave
                 click Refuse
                 wait 0.6
                 click ClearSave
                 click
                 wait 0.6
                 expect NewGameWarningPanel:exists == false
                 expect GameManager.PassedChapter == 4
                 click ClearSave
                 click Accept
                 expect GameManager.PassedChapter == 0)");
}

TEST_F(Menus, OptionsOpenTheLegalPagesAndSwitchTheScreenModeAndTheAccount) {
    OpenOptions();
    // One click turns the full screen off, so the test relies on the game starting with it on.
    // Switching the account logs the user out and closes the options as well.
    game.Play(R"(click Agreement
                 click Privacy
                 click FullScreen
                 expect GameManager.FullScreen == false
                 expect DeleteAccount:active == false
                 click SwitchAccount
                 expect GameManager.LoginSuccssfully == false
                 until MenuOptionPanelMobile:exists == false within 1)");
    // ElementsAre also checks the order, so the agreement must have been opened before the privacy
    // page.
    EXPECT_THAT(game.GetDriver().OpenedPages(),
                ElementsAre(HasSubstr("181-12"), HasSubstr("181-13")));
}

TEST_F(Menus, OptionsLeadToTheTouchLayoutAndBack) {
    OpenOptions();
    // Back is named with its panel because the options underneath have a Back of their own.
    game.Play(R"(click InputSetting
                 wait 0.3
                 drag JumpButton 0 60
                 click InputSettingPanel/Back
                 until InputSettingPanel:exists == false within 1
                 expect MenuOptionPanel.Active == true)");
    EXPECT_NEAR(GameManager::Instance->GetInputSetting().JumpButtonPositionY, 150, 1);
}

TEST_F(Menus, WithoutAccountSwitchingTheKeysPassItsButtonBy) {
    game.WriteAsset("StreamingAssets/config.json", R"({"enableSwitchAccount": false})");
    // The running game has read its configuration already, so it has to load it again before the
    // new file counts.
    game.Play("call GameManager.LoadFile\nwait 0.1");
    OpenOptions();
    // With the button inactive, the keys must link its neighbours directly, in both directions.
    game.Play(R"(expect SwitchAccount:active == false
                 call InputSetting:Button.Select
                 tap right
                 expect Back:Button.IsSelected == true
                 tap up
                 expect InputSetting:Button.IsSelected == true)");
}

TEST_F(Menus, TheLogConsoleShowsTheLogAndUnlocksTheDeveloperOptions) {
    OpenOptions();
    game.Play("expect UnlockAll:active == false\nclick Back\nwait 0.6");

    Instantiate("Prefab/LogConsole");
    // The options were closed and are opened anew, now with the console present, which is what
    // makes UnlockAll appear.
    OpenOptions();
    game.Play("click UnlockAll\nexpect GameManager.PassedChapter == 9");
    for (int line = 0; line < 30; ++line) {
        base::LogInfo("line {}.", line);
    }
    game.Play("key F1");
    const Ref<Text> page = game.Get<Text>("LogWindow/Lines");
    EXPECT_THAT(page->GetText(), AllOf(HasSubstr("line 29."), Not(HasSubstr("line 9."))));
    game.Play("click Older");
    EXPECT_THAT(page->GetText(), AllOf(HasSubstr("line 9."), Not(HasSubstr("line 29."))));
}

TEST_F(Menus, ADeveloperCanSkipToTheEndingAndLeaveItForTheChapters) {
    // Small scenes take the place of the real ones and must be written before the game loads them.
    // This one has no figure in it, so the ending and its pause must work without one.
    game.WriteAsset("Scenes/片尾.yaml", "- name: WithoutAFigure");
    game.WriteAsset("Scenes/ChooseLevel.yaml", "- name: Empty");
    Instantiate("Prefab/LogConsole");
    OpenOptions();
    // The pause button is hidden in the ending, but cancel still opens the pause, which here
    // offers the way to the chapters. QuitFlag must stay false on the way in and change only once
    // leaving is accepted.
    game.Play(R"(click UnlockAll
                 click Ending
                 wait 0.6
                 expect scene == 片尾
                 expect MainMenuPanel:exists == false
                 expect MenuOptionPanelMobile:exists == false
                 expect GameManager.QuitFlag == false
                 expect PauseButton:active == false
                 tap cancel
                 wait 0.1
                 click ToChapters
                 wait 0.3
                 click LeaveLevelPanel/Accept
                 expect GameManager.QuitFlag == true
                 until scene == ChooseLevel)");
}

TEST_F(Menus, TheAgeNoticeIsFoundToTheLeftAndHandsTheKeysBack) {
    // The second submit closes the notice, and the selection must return to the button that opened
    // it. Moving up from there proves that the menu really has the keys again.
    game.Play(R"(tap left
                 wait 0.1
                 tap left
                 tap submit
                 wait 0.1
                 expect AgePanel.Active == true
                 tap submit
                 until AgePanel:exists == false within 1
                 expect Age:NormalButton.IsSelected == true
                 tap up
                 expect About:MenuButton.IsSelected == true)");
}

TEST_F(Menus, TheControlTipStaysUntilItIsConfirmed) {
    // Neither the cancel key nor a direct call for going back may confirm the tip. The wait of 0.6
    // seconds would be long enough for either to take effect before the flag is checked.
    game.Play(R"(call PanelManager.LoadPanel TipControlPanel, 2
                 tap cancel
                 call PanelManager.OnBackPressed
                 wait 0.6
                 expect GameManager.ControlTip == false
                 click OK
                 expect GameManager.ControlTip == true
                 until TipControlPanel:exists == false within 1)");
}

}  // namespace
}  // namespace shell

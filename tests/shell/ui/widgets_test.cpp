/*
 * Plays menu widgets in scenes written inline, one test for how they grow and one for how an
 * options form fills its controls. Both drive the game by script and then compare node scales,
 * control values or the audio manager's volume.
 */
#include <gtest/gtest.h>

#include "shell/audio/audio_manager.h"
#include "support/game/playtest.h"

namespace shell {
namespace {

TEST(Widgets, SwellInRealTimeWhileSelectedOrPointedAt) {
    support::Playtest game;
    game.StartScene(R"(
- Canvas: {}
  UIUtils: {}
  children:
    - {template: Prefab/Menu/Button, name: Choice, Rectangle: {Position: [-200, 0]}}
    - {template: Prefab/Menu/LanguageList, name: Language, Rectangle: {Position: [200, 0]}})");
    const auto scaleOf = [&](std::string_view name) { return game.NodeAt(name)->LocalScale().x; };

    // The pause stays on for the whole test, so each change of scale has to run in real time.
    // After 0.05 s the button is caught partway, at 1.04 of its final 1.1.
    game.Play("call GameManager.Pause\ncall UIUtils.SelectUIObject Choice\nwait 0.05");
    EXPECT_NEAR(scaleOf("Choice"), 1.04, 0.001);
    game.Play("wait 0.2");
    EXPECT_FLOAT_EQ(scaleOf("Choice"), 1.1f);
    EXPECT_TRUE(AudioManager::Instance->IsPlaying("Walking_Bright_01"));

    game.Play("click Language\nwait 0.2");
    EXPECT_FLOAT_EQ(scaleOf("Choice"), 1);
    game.Play("tap cancel\nwait 0.2");
    // The language list grows less than the button, to 1.02.
    EXPECT_FLOAT_EQ(scaleOf("Language"), 1.02f);
}

TEST(Widgets, AFormShowsTheSavedSettingsAndRunsWhatIsBoundToThem) {
    support::Playtest game;
    // The form starts inactive so that the volume can be set before OptionUI wakes. Each toggle
    // begins at the opposite of the value expected later, so none can pass by being left alone.
    game.StartScene(R"(
- name: Form
  active: false
  Canvas: {}
  OptionUI:
    toggle_FullScreen: Full
    toggle_ChangeJump: Sides
    toggle_Joystick: Stick
    toggle_LockJoystick: Lock
    dropdown_Language: Language
    scrollbar_BGMVolume: Music
    scrollbar_SoundVolume: Sound
  children:
    - {name: Full, Toggle: {}}
    - {name: Sides, Toggle: {IsOn: true}}
    - {name: Stick, Toggle: {}}
    - {name: Lock, Toggle: {IsOn: true}}
    - {name: Language, Dropdown: {Options: [English, 简体中文]}}
    - {name: Sound, Scrollbar: {}}
    - template: Prefab/Menu/Slider
      name: Music
      MenuScrollbar: {OnChanged: MenuScrollbar.SetPublicBGMVolume})");
    // 0.999 is 99.9 percent and must show as 99, cut off rather than rounded to 100. Language 1 is
    // the second option, as the values count from 0.
    game.Play(R"(call GameManager.BGMVolume 0.999
                 call Form:active true
                 wait 0.1
                 expect Full:Toggle.IsOn == true
                 expect Sides:Toggle.IsOn == false
                 expect Stick:Toggle.IsOn == true
                 expect Lock:Toggle.IsOn == false
                 expect Language:Dropdown.Value == 1
                 expect Sound:Scrollbar.Value == 1
                 expect ValueText:Text.Text == 99)");
    EXPECT_EQ(AudioManager::Instance->PublicBGMVolume, 0.999f);
}

}  // namespace
}  // namespace shell

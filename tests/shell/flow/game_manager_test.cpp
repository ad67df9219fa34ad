/*
 * Tests the GameManager as the one place that changes scenes, keeps the progress and handles pause
 * and the back key. Most tests start a scene by script, call the manager and check scene, cover,
 * sound and player at set moments of the load. A load with a card changes the scene behind the
 * cover between about 0.9 and 1.9 s and gives control back after roughly 4 s, and many waits below
 * rest on that. Game.Restart begins a new run but keeps what was saved.
 */
#include "../shell_test.h"
#include "base/files.h"
#include "base/text.h"
#include "engine/ui/image.h"
#include "shell/audio/audio_manager.h"
#include "shell/flow/cross_canvas.h"
#include "support/source_folder.h"
#include "world/player/player.h"

namespace shell {
namespace {

using GameManagerTest = ShellTest;

/// The text of `key` as the language's file holds it, with its line breaks.
std::string TextInLanguageFile(const std::string& language, std::string_view key) {
    const auto file =
        base::ReadFile(support::SourceFolder() / "assets/Language" / (language + ".txt")).value();
    // The search includes the line break before the key, so that a longer key with the same ending
    // does not match; the key must therefore exist and not stand on the first line. For
    // ChapterTip_01, 13 characters, 15 are skipped: the line break, the key and the equals sign.
    const std::size_t start = file.find(fmt::format("\n{}=", key)) + key.size() + 2;
    // The value ends at the next line break, or at the end of the file if there is none. Each
    // literal [n] in it becomes a line break.
    return base::ReplaceAll(file.substr(start, file.find('\n', start) - start), "[n]", "\n");
}

TEST_F(GameManagerTest, ASecondSetOfManagersLeavesTheFirstInCharge) {
    game.WriteAsset("Scenes/Again.yaml", "- template: Prefab/Managers");
    Play("start Level1-1");
    const Ref<GameManager> first = GameManager::Instance;
    // The new scene brings its own managers, which must give way to those that are already
    // running.
    Play("call GameManager.LoadSceneDirectly Again \n wait 0.1");

    EXPECT_EQ(GameManager::Instance, first);
    EXPECT_EQ(The<Scenes>().FindComponents<GameManager>().size(), 1u);
    // The progress of the first set survives too: the manager still counts itself at level 1-1.
    EXPECT_TRUE(Manager().IsAtLevel(1, 1));
}

TEST_F(GameManagerTest, ALevelLoadsBehindItsCardWhileTheFigureIsHeld) {
    // At 0.9 s the old scene is still there, at 1.9 s the level is loaded under an opaque cover.
    // The cancel at that point must not open the pause panel.
    Play(R"(start MainMenu
            call GameManager.Helped true
            call GameManager.GameStart
            wait 0.9
            expect scene == MainMenu
            wait 1
            expect scene == Level1-1
            expect Cover:CanvasGroup.Alpha == 1
            expect ChapterEmblems:Animator.State == Chapter_Loading_1
            tap cancel
            expect GameManager.isPausePanel == false)");
    // A second start during a load is refused and reports false.
    EXPECT_FALSE(Manager().GameStart());
    EXPECT_FALSE(world::Player::Find()->CanJump());
    EXPECT_TRUE(AudioManager::Instance->IsPlaying("Loading01"));

    // The load is still running 3.8 s after its start and must be over by 4.1 s. Only then do the
    // pause button, the control and the level's music come back.
    Play(R"(wait 1.9
            expect GameManager.IsLoading == true
            until GameManager.IsLoading == false within 0.3
            expect Cover:active == false
            expect PauseButton:active == true)");
    EXPECT_TRUE(world::Player::Find()->CanJump());
    EXPECT_TRUE(world::Player::Find()->CanHorizontalControl());
    EXPECT_TRUE(AudioManager::Instance->IsPlaying("bgm_01"));
}

TEST_F(GameManagerTest, TheFigureCanNeitherWalkNorJumpWhileTheCardIsUp) {
    // This scene needs a player of its own, or there would be no figure to check in the
    // performance.
    game.WriteAsset("Scenes/DNA.yaml", "- template: Prefab/Player \n- GameManagerUtils: {}");
    // A level's figure is born behind the card, the performance's is not.
    for (const auto& [call, scene] : {std::pair{"GameManagerUtils.LoadChapter 1", "Level1-1"},
                                      {"GameManagerUtils.EnterPerformance", "DNA"}}) {
        SCOPED_TRACE(call);
        game.Restart();
        Play(fmt::format(R"(start Empty
                            call GameManager.Helped true
                            call {}
                            wait 1.5
                            expect scene == {}
                            expect Player.CanHorizontalControl == false
                            expect Player.CanJump == false
                            until GameManager.IsLoading == false within 3
                            expect Player.CanHorizontalControl == true
                            expect Player.CanJump == true)",
                         call, scene));
    }
}

TEST_F(GameManagerTest, TheNextLevelsCardIsRedForAnOddLevelAndBlackForAnEvenOne) {
    const Color red = Color::FromBytes(241, 88, 54);
    const Color black = Color::FromBytes(60, 60, 60);
    struct Case {
        std::string passed, next;
        Color card, ink;
    };
    // "Empty as Level6-2" opens the empty scene while the manager takes itself to be at level 6-2,
    // so no real level has to be loaded first.
    for (const auto& [passed, next, card, ink] : std::vector<Case>{
             {"Level1-1", "Level1-2", black, red},
             {"Empty as Level6-2", "Level6-3", red, black},
         }) {
        SCOPED_TRACE(passed);
        game.Restart();
        Play("start " + passed + R"(
              call GameManager.PassLevel
              call GameManager.LoadNextLevel
              wait 1.5
              expect scene == )" +
             next);
        const CrossCanvas& canvas = *CrossCanvas::Instance;
        EXPECT_EQ(canvas.Background->GetColor(), card);
        EXPECT_EQ(canvas.ChapterNumber->GetColor(), ink);

        // This is 3.6 s into the load, shortly before the cover goes; the colours must not change
        // back while it is still visible.
        Play("wait 2.1 \n expect Cover:active == true");
        EXPECT_EQ(canvas.Background->GetColor(), card) << "as the card goes";
    }
}

TEST_F(GameManagerTest, ALoadAwayFromTheLevelsIsHeardUnlessItIsQuiet) {
    for (const auto& [call, heard] : {std::pair{"GameManagerUtils.LoadMainMenu", true},
                                      {"GameManagerUtils.LoadChooseLevel", true},
                                      {"GameManagerUtils.LoadMainMenuQuietly", false},
                                      {"GameManagerUtils.LoadChapter 1", false}}) {
        SCOPED_TRACE(call);
        game.Restart();
        Play(std::string("start Empty \n call ") + call + "\n wait 0.1");
        EXPECT_EQ(AudioManager::Instance->IsPlaying("Birth"), heard);
    }
}

TEST_F(GameManagerTest, EachSceneChangeReachesItsSceneAndKind) {
    struct Case {
        std::string call, scene, kind, pauseButton;
    };
    // All the calls run in one game, each from the scene the one before it reached, so the order
    // of the rows matters.
    Play("start Empty as ChooseLevel");
    // Chapter 9 is put at its second level, yet LoadChapter 9 below has to open Level9-1: entering
    // a chapter begins it anew.
    Manager().Chapters().at(9).currentLevel = 2;
    for (const auto& [call, scene, kind, pauseButton] : std::vector<Case>{
             {"GameManagerUtils.LoadMainMenu", "MainMenu", "MainMenu", "false"},
             {"GameManager.GameStart", "ChooseLevel", "ChooseLevel", "true"},
             {"GameManagerUtils.LoadChapter 9", "Level9-1", "Level", "true"},
             {"GameManagerUtils.LoadStrangeDoor 2", "异门Two", "StrangeDoor", "false"},
             {"GameManagerUtils.LoadChapter 10", "DNA", "Perfromance", "true"},
             {"GameManagerUtils.LoadEnding", "片尾", "Perfromance", "false"},
             {"GameManagerUtils.LoadChooseLevelDirectly", "ChooseLevel", "ChooseLevel", "true"}}) {
        SCOPED_TRACE(call);
        // Long enough for a full load with a card, which ends by 4.1 s.
        Play("call " + call + "\n wait 4.2 \n expect GameManager.IsLoading == false");
        EXPECT_EQ(game.Query("scene"), scene);
        EXPECT_EQ(game.Query("GameManager.currentScene"), kind);
        EXPECT_EQ(game.Query("PauseButton:active"), pauseButton);
        EXPECT_EQ(AudioManager::Instance->Performance(), kind == "Perfromance");
    }
    // Although chapter 9 was opened on the way, none counts as last played at the end; for the
    // chapter selection 0 means the road.
    EXPECT_EQ(Manager().LastPlayChapter(), 0);
}

TEST_F(GameManagerTest, AnImpossibleSceneChangeIsLoggedAndLoadsNothing) {
    // The allow lines name errors that are expected here. Two calls fail because no chapter is
    // active, two because 0 and 4 are not valid door numbers.
    Play(R"(allow 没有活动的章节！
            allow 异门标号错误！
            start MainMenu
            call GameManager.LoadNextLevel
            call GameManager.LoadNextLevelDirectly
            call GameManager.LoadStrangeDoor 0
            call GameManager.LoadStrangeDoor 4
            wait 2
            expect scene == MainMenu
            expect GameManager.currentScene == MainMenu)");
    // One error for each refused call; the 2 s before it would have been enough for a wrongly
    // started load to change the scene.
    EXPECT_EQ(game.log.Errors().size(), 4u);
}

TEST_F(GameManagerTest, PassingLevelsIsSavedAndNeverLowersTheProgress) {
    // Passing 6-2 leaves chapter 5 as the last one passed, since 6-3 is still to come. After 6-3
    // there is no next level, so LoadNextLevel logs that and starts no load.
    Play(R"(allow 已经是章节的最后一关！
            start Empty as Level6-2
            call GameManager.PassLevel
            expect GameManager.PassedChapter == 5
            expect GameManager.QuitFlag == false
            call GameManager.LoadNextLevelDirectly
            until scene == Level6-3 within 0.1
            call GameManager.PassLevel
            call GameManager.LoadNextLevel
            expect GameManager.IsLoading == false)");
    EXPECT_EQ(game.log.Count("已经是章节的最后一关！"), 1);

    game.Restart();
    // The new run has read chapter 6 from the save, and passing a level of chapter 1 must not
    // bring that down.
    Play(R"(start Empty as Level1-2
            call GameManager.PassLevel
            expect GameManager.PassedChapter == 6)");
    EXPECT_EQ(Manager().Chapters().at(6), (Chapter{6, 1, 3, true}));
}

TEST_F(GameManagerTest, TheBackKeyDependsOnWhereThePlayerIs) {
    // During a level performance the back key does nothing. Afterwards it opens the pause panel,
    // and a second press 0.1 s later neither closes it nor opens another.
    Play(R"(start Empty as Level1-1
            call GameManager.StartLevelPerformance
            tap cancel
            expect LevelPausePanelMobile:exists == false
            call GameManager.EndLevelPerformance 0
            tap cancel
            wait 0.1
            tap cancel)");
    EXPECT_EQ(game.NodeAt("Layer2")->ChildCount(), 1);
    EXPECT_EQ(The<Time>().Scale(), 0);

    // The load counts real time, and ends the pause.
    Play(R"(call GameManager.EnterPerformance
            until GameManager.IsLoading == false
            click PauseButton
            expect GameManager.isPausePanel == true)");
    // In the performance the pause panel is open but time runs on, unlike in a level, where the
    // scale is 0.
    EXPECT_EQ(The<Time>().Scale(), 1);

    Play(R"(call GameManager.LoadChooseLevel false
            until GameManager.IsLoading == false
            tap cancel
            until scene == MainMenu within 1.1)");
}

TEST_F(GameManagerTest, TheLoadingFigureShowsOnTheFirstWayToTheMenuOnly) {
    Play("start Empty");
    // Both loads happen in the same run: the figure is visible in the first and fully transparent
    // in the second.
    for (const float alpha : {1, 0}) {
        Play("call GameManager.LoadMainMenu false, false \n wait 1");
        EXPECT_EQ(game.Get<Image>("LoadingObjects/Place/Figure")->Alpha(), alpha);
        Play("until GameManager.IsLoading == false");
    }
}

TEST_F(GameManagerTest, ARespawnShowsTheTipAndPutsTheFigureBack) {
    Play("start Level1-2 \n wait 0.5");
    const Ref<world::Player> player = world::Player::Find();
    const Vec2 place = player->GetNode().Position();
    // The figure is moved far down and turned round, so the checks below can only pass if the
    // reload puts it back.
    player->GetNode().Translate({0, -50});
    player->SetFaceLeft(true);
    Manager().ReloadLevel(true, place, world::ColorType::Black);
    EXPECT_EQ(TextAt("ChapterText"), TextInLanguageFile("zh_cn", "ChapterTip_01"));
    // With no listeners left, a death of the figure down there cannot start another reload during
    // the wait.
    player->HandlePlayerDie.Clear();

    Play(R"(wait 3.9
            expect GameManager.IsLoading == true
            until GameManager.IsLoading == false within 0.3
            expect ColorManager.colorType == Black)");
    // The reference still holds, so this reload kept the same figure and scene and only moved it.
    ASSERT_TRUE(player);
    EXPECT_NEAR(player->GetNode().Position().x, place.x, 0.01);
    EXPECT_FALSE(player->FaceLeft());
    EXPECT_TRUE(player->CanHorizontalControl());

    Manager().ReloadLevel(false, place, world::ColorType::Black);
    Play("until GameManager.IsLoading == false \n expect scene == Level1-2");
    EXPECT_FALSE(player) << "without a reborn point the scene is built anew";
}

TEST_F(GameManagerTest, LowMemoryCleansUpOnceInTenSeconds) {
    Play("start Empty");
    // The waits add up and the count is for the whole run. At 1 s nothing happens, at 11 s the
    // first clean-up comes, at 14 s only 3 s have passed since it, and at 22 s the second is due.
    for (const auto& [wait, cleanUps] : {std::pair{1, 0}, {10, 1}, {3, 1}, {8, 2}}) {
        game.GetDriver().Wait(wait);
        App().OnLowMemory.Raise();
        EXPECT_EQ(game.log.Count("[Memory] unload unused assets"), cleanUps);
    }
}

}  // namespace
}  // namespace shell

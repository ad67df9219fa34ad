/*
 * Plays the chapter selection scene with scripted input and checks where the player lands, what is
 * shown and where each way leads. Arrive sets the progress in the GameManager and then loads the
 * scene through its transition, because the scene is laid out from that progress. PartOf builds
 * the paths by which scripts and checks reach a chapter's platform. Scripts mix input, waits and
 * expectations, so many checks happen inside Play.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/flow/game_manager.h"
#include "support/game/playtest.h"
#include "world/colour/color_manager.h"

namespace shell {
namespace {

// Passed runs from 0 to 9. A lastPlayed of 0 stands for no chapter and puts the player on the road
// at (-12, -2.05).
struct Progress {
    int passed;
    int lastPlayed;
    bool hasQuit;
};

class ChapterSelection : public testing::Test {
protected:
    ChapterSelection() {
        game.WriteAsset("Scenes/DNA.yaml", "- GameManagerUtils: {}");
        // With the control tip marked as seen, TipControlPanel stays away; tests that want it set
        // the flag back to false.
        game.Play("start ChooseLevel \n call GameManager.ControlTip true");
    }

    /// Comes to the selection behind the transition, as the player does.
    void Arrive(Progress progress) {
        GameManager& manager = *GameManager::Instance;
        manager.SetPassedChapter(progress.passed);
        manager.SetLastPlayChapter(progress.lastPlayed);
        manager.QuitFlag = progress.hasQuit;
        manager.LoadChooseLevel(false);
        // The end of loading is not enough: the figure must also stand, or its position would be
        // read too early.
        game.Play("until GameManager.IsLoading == false \n until Player.IsStand == true");
    }

    /// A path to a part of one chapter's platform.
    static std::string PartOf(int chapter, std::string_view part) {
        // For chapter 1 the part "/Door" gives LevelPlatforms/1/Middle/Chapter1/Door, a part
        // starting with ":" names a component on the platform, and an empty part gives the
        // platform itself.
        return fmt::format("LevelPlatforms/{}/Middle/Chapter{}", chapter, part);
    }

    support::Playtest game;
};

TEST_F(ChapterSelection, OpensWhereThePlayerLeftOff) {
    struct Case {
        Progress progress;
        Vec2 place;
        std::string_view sky;
    };
    // The second and third rows differ only in the quit flag, which moves the player from x -7.21
    // to -4.61. The last two show that the flag changes nothing when no chapter was played last.
    const Case cases[] = {
        {{0, 1, true}, {-9.21f, -0.25f}, "Black"}, {{1, 1, false}, {-7.21f, -0.25f}, "Red"},
        {{1, 1, true}, {-4.61f, -0.25f}, "Red"},   {{4, 2, false}, {9.19f, -0.25f}, "Black"},
        {{9, 8, true}, {22.99f, -0.25f}, "Red"},   {{9, 0, true}, {-12, -2.05f}, "Red"},
        {{9, 0, false}, {-12, -2.05f}, "Red"},
    };
    for (const auto& [progress, place, sky] : cases) {
        SCOPED_TRACE(fmt::format("passed {}, last played {}, quit {}", progress.passed,
                                 progress.lastPlayed, progress.hasQuit));
        Arrive(progress);
        game.Play(R"(wait 3
                     expect Player.CanJump == true
                     expect Player.CanHorizontalControl == true
                     expect TipControlPanel:exists == false)");
        EXPECT_NEAR(game.Number("Player:x"), place.x, 0.05);
        EXPECT_NEAR(game.Number("Player:y"), place.y, 0.05);
        EXPECT_EQ(game.Query("ColorManager.colorType"), sky);
        EXPECT_EQ(game.NodeAt("Finale")->IsActive(), progress.passed == 9);
        for (int chapter = 1; chapter <= 9; ++chapter) {
            // Passed chapters and the next one are shown: with 1 passed, chapters 1 and 2. With 9
            // passed the limit is 10, so all nine are.
            EXPECT_EQ(game.NodeAt(PartOf(chapter, ""))->IsActive(), chapter <= progress.passed + 1);
        }
    }
}

TEST_F(ChapterSelection, ItsWalkthroughsLeadFromEachChapterToTheNext) {
    game.Play("call GameManager.ControlTip false");
    for (int passed = 1; passed <= 8; ++passed) {
        const std::string next = fmt::format("Level{}-1", passed + 1);
        // A nearly empty scene under the next level's name is enough, since only the arrival there
        // is checked.
        game.WriteAsset("Scenes/" + next + ".yaml", "- GameManagerUtils: {}");
        Arrive({passed, passed, false});
        game.Play(passed == 1 ? "include menus/into-chapter-2.replay"
                              : "include menus/into-next-chapter.replay");
        game.Play("until GameManager.IsLoading == false \n expect scene == " + next);
    }
    // The finale must be reachable both from chapter 9's place and from the road.
    for (const Progress progress : {Progress{9, 9, false}, Progress{9, 0, true}}) {
        Arrive(progress);
        game.Play("include menus/into-finale.replay \n until GameManager.IsLoading == false");
    }
}

TEST_F(ChapterSelection, AJumpFromTheRoadLeadsIntoAPassedChapter) {
    Arrive({9, 0, true});
    game.Play(R"(hold right
                 until Player:x > 0.8
                 release right
                 tap jump
                 until scene == Level3-1)");
}

TEST_F(ChapterSelection, TheControlTipDoesNotFollowThePlayerToTheMainMenu) {
    game.Play(R"(call GameManager.ControlTip false
                 until TipControlPanel:exists == true within 0.6
                 tap cancel
                 until GameManager.IsLoading == false
                 expect scene == MainMenu
                 expect TipControlPanel:exists == false
                 tap submit
                 until TipControlPanel:exists == true)");
}

TEST_F(ChapterSelection, ADoorFinishesRisingAndSinkingBeforeItTurnsRound) {
    Arrive({9, 0, true});
    // Both strings end in "== ", so each use appends the value it expects.
    const std::string shown = "expect " + PartOf(1, "/Door:active == ");
    const std::string open = "expect " + PartOf(1, "/Door:BoxCollider.enabled == ");
    const std::string stepIn = "call Player:at [-9.2, -0.24]\n";
    const std::string stepOut = "call Player:at [-12, -2.04]\n";

    // The player is inside for only 0.2 s, yet 0.7 s after leaving the door is still there,
    // rising, with its collider off.
    game.Play(shown + "false\n" + stepIn + "wait 0.2\n" + stepOut + "wait 0.7");
    game.Play(shown + "true\n" + open + "false");
    // The trigger lets go only once the rise is over, between 0.9 and 1.2 s after the player
    // stepped in.
    game.Play("until " + PartOf(1, ":ChapterTrigger.isEnter == false within 0.3"));

    // Now the door is sinking, so stepping in is not taken up at once. The collider is still off
    // after 1.7 s and on after 2 s, when the sinking and a new full rise are done.
    game.Play(stepIn + "wait 0.7\n expect " + PartOf(1, ":ChapterTrigger.isEnter == false"));
    game.Play("wait 1\n" + open + "false\n wait 0.3\n" + open + "true");
    game.Play(stepOut + "wait 1\n" + shown + "false");
}

TEST_F(ChapterSelection, OnlyTheNextChaptersNameBlinks) {
    Arrive({2, 2, false});
    // Both start at full alpha and keep the lowest value seen in 25 samples over 2.5 s. Chapter 2
    // must never fade, while chapter 3 must nearly vanish at least once.
    std::map<int, float> faintest{{2, 1}, {3, 1}};
    for (int sample = 0; sample < 25; ++sample) {
        game.Play("wait 0.1");
        for (auto& [chapter, alpha] : faintest) {
            alpha = std::min(alpha, game.Get<Text>(PartOf(chapter, "/Sign/Name"))->Alpha());
        }
    }
    EXPECT_EQ(faintest[2], 1);
    EXPECT_LT(faintest[3], 0.1f);
}

TEST_F(ChapterSelection, TheTitleStandsOutFromTheSky) {
    Arrive({2, 2, false});
    const Ref<Image> title = game.Get<Image>("Heading/Title");
    EXPECT_NEAR(title->GetColor().r, world::ColorManager::REDCOLOR.r, 0.01);
    // The jump changes the sky's colour, and the title has to follow with the opposite one.
    game.Play("tap jump \n wait 0.5");
    EXPECT_NEAR(title->GetColor().r, world::ColorManager::BLACKCOLOR.r, 0.01);
}

}  // namespace
}  // namespace shell

#include <gmock/gmock.h>

#include "support/game/playtest.h"
#include "support/game/stage.h"

namespace replay {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// The number after "NAME=" in the driver's summary of a run.
double Figure(const std::string& summary, const std::string& name) {
    const size_t at = summary.find(" " + name + "=");
    return at == std::string::npos ? -1 : std::stod(summary.substr(at + name.size() + 2));
}

TEST(ReplayDriver, ALineThatDoesNotHoldFailsWithItsNumberAndTheReason) {
    const std::pair<std::string, std::string> cases[] = {
        {"expect Box:x > 3", "it is 3"},
        {"expect Box:name == Crate", "it is Box"},
        {"until Box:active == false within 0.5", "after 0.5 s, it is true"},
        {"until Crate:x == 0 within 0.1", "no node \"Crate\""},
        {"expect Box:x ~ 3", "unknown comparison"},
        {"call Box:Explode", "Explode"},
        {"hold sideways", "unknown control"},
        {"wait soon", "no number"},
        {"dance", "unknown command"},
        {"start Test", "already started"},
        {"include absent.replay", "no such file"},
    };
    support::Playtest game;
    game.StartScene("[{name: Box, at: [3, 0]}]");
    for (const auto& [line, reason] : cases) {
        EXPECT_THAT([&] { game.Play("# a comment\nexpect Box:x == 3  # another\n" + line); },
                    ThrowsMessage<ScriptError>(AllOf(HasSubstr(":3: " + line), HasSubstr(reason))));
    }
}

TEST(ReplayDriver, ALoggedErrorFailsTheRunUnlessItIsAllowed) {
    support::Playtest game;
    game.StartScene("[]");
    game.Play("allow known trouble");
    base::LogError("some known trouble here");
    game.Play("wait 0.1");

    base::LogError("new trouble");
    EXPECT_THAT([&] { game.Play("wait 0.1"); },
                ThrowsMessage<ScriptError>(HasSubstr("new trouble")));
}

TEST(ReplayDriver, CountsTheFramesInWhichNeitherLeftNorRightIsHeld) {
    support::Playtest game;
    game.StartScene("[]");
    game.GetDriver().Stats() = {};
    // 60 waiting; 30 + 7 held, left and right overlapping; 15 waiting; a lone tap holds for 6 and
    // lets go in its 7th; a jump is waiting.
    game.Play(
        "wait 1\nhold right\nwait 0.5\ntap left\nrelease right\nwait 0.25\ntap left\ntap jump");
    const std::string summary = game.GetDriver().Stats().Summary();
    EXPECT_THAT(summary, AllOf(HasSubstr("frames=126 "), HasSubstr("waiting_frames=83")));
}

TEST(ReplayDriver, CountsTheFramesInWhichTheFigureIsHeldAgainstAWallAsPushing) {
    support::Playtest game;
    game.StartScene(support::Stage("[{template: Prefab/RedBrick, at: [3, -3]}]"));
    game.Play("call ColorManager.SetGrey 0\nwait 1");
    game.GetDriver().Stats() = {};
    // It walks up to the wall, then pushes for the rest of the 3 s; a tap against it is too short
    // to count, and so are walking away and standing.
    game.Play(
        "hold right\nwait 3\nrelease right\nwait 0.5\ntap right\nhold left\nwait 1\n"
        "release left\nwait 0.5");
    const std::string summary = game.GetDriver().Stats().Summary();
    const double pushing = Figure(summary, "pushing_frames");
    const double figureX = game.Number("Player:x");
    EXPECT_GT(pushing, 2 * 60) << summary;
    EXPECT_LT(pushing, 2.8 * 60) << summary;
    EXPECT_LT(figureX, 1) << summary;
    // The push ends the walk to the wall, and the longest is the walk away from it.
    EXPECT_NEAR(Figure(summary, "walk_frames"), 60, 3) << summary;
}

TEST(ReplayDriver, MeasuresTheLongestPlainWalkFromTheGroundUpToAJump) {
    support::Playtest game;
    game.StartScene(support::Stage());
    game.Play("wait 1");
    game.GetDriver().Stats() = {};
    // Half a second standing, a second of walking, and a jump with right still held: the flight
    // is no walk, and the walk after the landing is shorter.
    game.Play("wait 0.5\nhold right\nwait 1\ntap jump\nwait 1.5\nrelease right");
    const std::string summary = game.GetDriver().Stats().Summary();
    EXPECT_NEAR(Figure(summary, "walk_frames"), 60, 2) << summary;
    EXPECT_NEAR(Figure(summary, "walk_from"), 30, 2) << summary;
}

}  // namespace
}  // namespace replay

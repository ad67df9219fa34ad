// What the walkthroughs of chapters 8 and 9 do not pass through: falls, and ways that must not
// work.

#include <gmock/gmock.h>

#include "base/files.h"
#include "support/game/playtest.h"
#include "support/source_folder.h"

namespace {

constexpr std::string_view FallAndRebirth = R"(
    release left
    release right
    call Player:y -12
    until GameManager.IsLoading == true
    until GameManager.IsLoading == false
    until Player.IsStand == true
    wait 0.5
)";

constexpr std::string_view JumpOnTheSpot = "tap jump\nuntil Player.IsStand == true\n";

TEST(UndertowAndEmber, AFallLeavesTheLevelPassable) {
    const struct {
        std::string scene;
        /// The fall comes before this line of the walkthrough.
        std::string line;
        /// What brings the figure from its lamp back onto the walkthrough's way.
        std::string recovery;
    } cases[] = {
        {"Level8-1", "# Into the hole", ""},
        {"Level8-1", "# Under a black sky", ""},
        {"Level8-2", "# A black sky", ""},
        {"Level8-2", "# Open the wall", ""},
        {"Level8-2", "# Climb to the upper way",
         std::string(JumpOnTheSpot) + "hold left\nuntil Player:x < 11.6\nwait 0.05\n"},
        {"Level9-1", "# Any leap", ""},
        {"Level9-2", "# After her", ""},
        {"Level9-2", "# Board the ferry", ""},
        {"Level9-2", "# Turn the wheel", "hold right\n"},
        {"Level9-2", "# Under the rock", ""},
    };
    for (const auto& [scene, line, recovery] : cases) {
        SCOPED_TRACE(scene + ": " + line);
        std::string way =
            *base::ReadFile(support::SourceFolder() / "tests/walkthroughs" / (scene + ".replay"));
        way.erase(way.rfind("until scene"));
        way.insert(way.find(line), std::string(FallAndRebirth) + recovery);
        EXPECT_NO_THROW(support::Playtest().Play(way));
    }
}

TEST(UndertowAndEmber, TappingDoesNotWorkTheShadowThroughARoot) {
    support::Playtest game;
    game.Play("start Level9-1");
    for (int taps = 0; taps < 60; ++taps) {
        game.Play("tap right\nwait 0.05");
    }
    EXPECT_NEAR(game.Number("Player:x"), -3.25, 0.06);
    game.Play("expect PlayerShadow:y < -0.5");
}

}  // namespace

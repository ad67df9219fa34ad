// Chapters 1 to 3, played to the door with a fall at the start and after every checkpoint.

#include <gmock/gmock.h>

#include "support/game/playtest.h"
#include "support/game/way.h"

namespace {

struct Level {
    std::string scene;
    /// For each checkpoint, the x that the walkthrough next waits for.
    std::vector<std::string> stops;
};

void Fall(support::Playtest& game) {
    game.Play("call Player:y -12");
    game.Play(support::AwaitRebirth);
}

/// Falls, and comes back to the checkpoint behind `stop` in the colour that the walkthrough needs.
void FallAndRecover(support::Playtest& game, double stop) {
    game.Play("release right\nuntil Player.IsStand == true");
    const std::string color = game.Query("ColorManager.colorType");
    Fall(game);
    EXPECT_NEAR(game.Number("Player:x"), stop, 13);
    if (game.Query("ColorManager.colorType") != color) {
        game.Play("tap jump\nuntil Player.IsStand == true");
    }
    game.Play("hold right");
}

class EarlyFalls : public testing::TestWithParam<Level> {};

TEST_P(EarlyFalls, LeaveTheLevelPassable) {
    std::string way = support::WayToTheDoor(GetParam().scene);
    support::Playtest game;
    game.Play("start " + GetParam().scene);
    game.Play("until Player.CanJump == true");
    Fall(game);

    for (const std::string& stop : GetParam().stops) {
        SCOPED_TRACE(stop);
        const std::string line = "until Player:x > " + stop + "\n";
        const size_t at = way.find(line);
        ASSERT_NE(at, std::string::npos);
        game.Play(way.substr(0, at) + line);
        FallAndRecover(game, std::stod(stop));
        way.erase(0, at);
    }
    game.Play(way);
}

INSTANTIATE_TEST_SUITE_P(, EarlyFalls,
                         testing::Values(Level{"Level1-1", {"45.3", "84"}},
                                         Level{"Level1-2", {"30", "63", "93.4"}},
                                         Level{"Level2-1", {"16.3", "39.3", "54.2"}},
                                         Level{"Level2-2", {"10.4", "51.5", "71.6"}},
                                         Level{"Level3-1", {"14", "34.4", "57.3"}},
                                         Level{"Level3-2", {"13.5", "38.7"}}),
                         [](const auto& info) {
                             std::string name = info.param.scene;
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

}  // namespace

// No level after the first chapter gives way to a figure that only runs one way and jumps to a
// beat: each asks for a look, a stop or a lever somewhere. Both ways are run everywhere, since some
// levels climb to the left, and a level that is rebuilt may turn its way round.

#include <gmock/gmock.h>

#include "support/game/playtest.h"

namespace {

/// A minute of running towards `way` with a jump every `interval` seconds.
std::string RunBlindly(const std::string& way, float interval) {
    std::string script = "hold " + way + "\n";
    for (float time = 0; time < 60; time += interval) {
        script += "tap jump\nwait " + std::to_string(interval - 0.1f) + "\n";
    }
    return script;
}

/// A scene, and the way that is held.
class BlindRunning : public testing::TestWithParam<std::tuple<std::string, std::string>> {};

TEST_P(BlindRunning, NeverReachesTheDoor) {
    const auto& [scene, way] = GetParam();
    for (const float interval : {0.3f, 0.55f, 1.0f}) {
        SCOPED_TRACE(interval);
        support::Playtest game;
        game.Play("start " + scene);
        game.Play(RunBlindly(way, interval));
        game.Play("expect Goal.hadTouched == false\nexpect scene == " + scene);
    }
}

INSTANTIATE_TEST_SUITE_P(
    , BlindRunning,
    testing::Combine(testing::Values("Level2-1", "Level2-2", "Level3-1", "Level3-2", "Level4-1",
                                     "Level4-2", "Level5-1", "Level5-2", "Level6-1", "Level6-2",
                                     "Level6-3", "Level7-1", "Level7-2", "Level8-1", "Level8-2",
                                     "Level9-1", "Level9-2"),
                     testing::Values("right", "left")),
    [](const auto& info) {
        std::string name = std::get<0>(info.param) + "_" + std::get<1>(info.param);
        std::ranges::replace(name, '-', '_');
        return name;
    });

}  // namespace

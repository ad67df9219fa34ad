// No level of the horizontal chapters after the first gives way to a figure that only runs right
// and jumps to a beat: each asks for a look, a stop or a lever somewhere.

#include <gmock/gmock.h>

#include "support/game/playtest.h"

namespace {

/// A minute of running right with a jump every `interval` seconds.
std::string RunBlindly(float interval) {
    std::string script = "hold right\n";
    for (float time = 0; time < 60; time += interval) {
        script += "tap jump\nwait " + std::to_string(interval - 0.1f) + "\n";
    }
    return script;
}

class BlindRunning : public testing::TestWithParam<std::string> {};

TEST_P(BlindRunning, NeverReachesTheDoor) {
    for (const float interval : {0.3f, 0.55f, 1.0f}) {
        SCOPED_TRACE(interval);
        support::Playtest game;
        game.Play("start " + GetParam());
        game.Play(RunBlindly(interval));
        game.Play("expect Goal.hadTouched == false\nexpect scene == " + GetParam());
    }
}

INSTANTIATE_TEST_SUITE_P(, BlindRunning,
                         testing::Values("Level2-1", "Level2-2", "Level3-1", "Level3-2", "Level4-1",
                                         "Level4-2", "Level5-1", "Level5-2"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

}  // namespace

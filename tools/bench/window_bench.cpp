// The two programs in a real window: how long they take to end once the close button is pressed
// in the first level.

#include <fmt/format.h>

#include "bench/bench.h"
#include "engine/core/stopwatch.h"
#include "support/process.h"
#include "support/window_driver.h"

namespace bench {
namespace {

double SecondsToClose(const std::string& program) {
    const support::DesktopOfItsOwn desktop;

    support::Process game({support::ProgramPath(program)});
    support::WindowDriver player(game);
    if (!player.LeadToTheFirstLevel()) {
        throw std::runtime_error(program + " did not reach the first level:\n" + game.Output());
    }
    const engine::Stopwatch stopwatch;
    player.AskToClose();
    if (game.Wait() != 0) {
        throw std::runtime_error(program + " failed to close:\n" + game.Output());
    }
    return stopwatch.Seconds();
}

const Group window("window", [] {
    for (const std::string program : {"emberline", "emberline-android"}) {
        std::vector<double> seconds;
        for (int run = 0; run < 2; ++run) {
            seconds.push_back(SecondsToClose(program));
        }
        Report(fmt::format("{}: close pressed in a level, to its end", program),
               Percentile(seconds, 100), "s", 0.5);
    }
});

}  // namespace
}  // namespace bench

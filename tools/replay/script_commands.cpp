// Commands that steer the script itself, and the world around the game.

#include "base/clock.h"
#include "engine/core/screen.h"
#include "engine/render/graphics.h"
#include "replay/command.h"
#include "replay/driver.h"

namespace replay {
namespace {

using engine::The;

const Command wait("wait", [](Driver& driver, const Arguments& arguments) {
    driver.Wait(arguments.Number(0));
});

const Command include("include", [](Driver& driver, const Arguments& arguments) {
    // The path starts from the folder of the running script, not the working directory, so scripts
    // can be moved together; an absolute path replaces that folder.
    driver.RunFile(driver.CurrentScript().parent_path() / arguments.Word(0));
});

const Command allow("allow", [](Driver& driver, const Arguments& arguments) {
    // With several words the whole text is one entry, so a message with spaces needs no joining.
    driver.Errors().Allow(arguments.Count() > 1 ? arguments.Text() : arguments.Word(0));
});

const Command shot("shot", [](Driver&, const Arguments& arguments) {
    The<engine::Graphics>().Capture().SavePng(arguments.Word(0));
});

const Command screen("screen", [](Driver&, const Arguments& arguments) {
    const engine::IVec2 size(arguments.Number(0), arguments.Number(1));
    The<engine::Screen>().ReportSize(size);
    The<engine::Screen>().ReportDisplay(size, {size});
});

const Command clock("clock", [](Driver&, const Arguments& arguments) {
    // The cast throws std::bad_cast unless the clock in use is a manual one.
    auto& wallClock = dynamic_cast<base::ManualClock&>(The<base::Clock>());
    // Starting from the present date changes only the time of day.
    base::DateTime now = base::DateTime::From(wallClock.LocalNow());
    // Both numbers must be read: "20:59" gives 2, but "2059" stops after "20" and gives 1. The
    // clock is still untouched then, as only the local copy was written.
    if (std::sscanf(arguments.Word(0).c_str(), "%2d:%2d", &now.hour, &now.minute) != 2) {
        throw std::invalid_argument("expected a time such as 20:59");
    }
    now.second = 0;
    wallClock.SetLocalNow(now);
});

}  // namespace
}  // namespace replay

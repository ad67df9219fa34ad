// Commands that press the game's controls.

#include "replay/command.h"
#include "replay/driver.h"

namespace replay {
namespace {

constexpr double TapSeconds = 0.1;

const Command hold("hold", [](Driver& driver, const Arguments& arguments) {
    driver.GetHands().Set(arguments.Word(0), true);
});

const Command release("release", [](Driver& driver, const Arguments& arguments) {
    driver.GetHands().Set(arguments.Word(0), false);
});

const Command tap("tap", [](Driver& driver, const Arguments& arguments) {
    driver.GetHands().Set(arguments.Word(0), true);
    driver.Wait(TapSeconds);
    driver.GetHands().Set(arguments.Word(0), false);
    // Without a frame in between, a menu would take two taps for one.
    driver.Step();
});

const Command device("device", [](Driver& driver, const Arguments& arguments) {
    if (arguments.Word(0) != "keyboard" && arguments.Word(0) != "gamepad") {
        throw std::invalid_argument("expected keyboard or gamepad");
    }
    driver.GetHands().UseGamepad(arguments.Word(0) == "gamepad");
    driver.Step();
});

const Command mash("mash", [](Driver& driver, const Arguments& arguments) {
    // Right comes up more often than left, so that a minute gets somewhere in a level.
    constexpr const char* controls[] = {"right", "right", "left", "jump", "jump", "operate", "up"};
    engine::Random random(driver.Seed());
    for (double left = arguments.Number(0); left > 0;) {
        const std::string_view control = controls[random.Index(std::size(controls))];
        driver.GetHands().Set(control, random.Value() < (control == "right" ? 0.7f : 0.45f));
        const double pause = random.Range(0.02f, 0.25f);
        driver.Wait(pause);
        left -= pause;
    }
    for (const char* control : controls) {
        driver.GetHands().Set(control, false);
    }
});

}  // namespace
}  // namespace replay

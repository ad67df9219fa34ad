#include "engine/scene/scenes.h"
#include "replay/command.h"
#include "replay/driver.h"

namespace replay {
namespace {

const Command start("start", [](Driver& driver, const Arguments& arguments) {
    driver.SkipLaunch();
    engine::The<engine::Scenes>().Load(arguments.Word(0));
    driver.Step(2);
    driver.Step(driver.GetHands().Hesitation());
});

}  // namespace
}  // namespace replay

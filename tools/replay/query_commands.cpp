// Commands that look at the game, or reach into it.

#include <fmt/format.h>

#include <ostream>

#include "engine/scene/scene_event.h"
#include "replay/command.h"
#include "replay/driver.h"
#include "replay/query.h"

namespace replay {
namespace {

constexpr double DefaultPatience = 30;  // seconds

/// Why the comparison in the first three arguments does not hold; nothing when it does.
std::optional<std::string> Objection(const Arguments& arguments) {
    std::string value;
    try {
        value = Query(arguments.Word(0));
    } catch (const std::runtime_error& error) {
        return error.what();  // what is asked for may yet appear
    }
    if (Compare(value, arguments.Word(1), arguments.Word(2))) {
        return std::nullopt;
    }
    return "it is " + value;
}

const Command print("print", [](Driver& driver, const Arguments& arguments) {
    driver.Output() << Query(arguments.Word(0)) << std::endl;
});

const Command expect("expect", [](Driver&, const Arguments& arguments) {
    if (const auto objection = Objection(arguments)) {
        throw std::runtime_error(*objection);
    }
});

const Command until("until", [](Driver& driver, const Arguments& arguments) {
    const bool isLimited = arguments.Count() > 3;
    if (isLimited && arguments.Word(3) != "within") {
        throw std::invalid_argument("expected \"within\" after the value");
    }
    const double seconds = isLimited ? arguments.Number(4) : DefaultPatience;
    for (int frames = 0; const auto objection = Objection(arguments); ++frames) {
        if (frames >= seconds * Driver::FramesPerSecond) {
            throw std::runtime_error(fmt::format("after {} s, {}", seconds, *objection));
        }
        driver.Step();
    }
});

const Command call("call", [](Driver&, const Arguments& arguments) {
    engine::Binding binding;
    binding.ReadFrom(engine::Data::Scalar(arguments.Text()), {});
    if (!binding.Call()) {
        throw std::runtime_error("there is no such component in the scene");
    }
});

}  // namespace
}  // namespace replay

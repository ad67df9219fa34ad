// Commands that point and type.

#include <map>

#include "engine/core/screen.h"
#include "engine/input/simulated_input.h"
#include "engine/scene/node_path.h"
#include "engine/ui/screen_space.h"
#include "replay/command.h"
#include "replay/driver.h"

namespace replay {
namespace {

using engine::PointerInput;
using engine::Vec2;
using Kind = PointerInput::Kind;

constexpr int DragFrames = 6;

/// Where the script's fingers are, by number.
struct Fingers {
    std::map<int, Vec2> positions;
};

// Gives the node's place at the time of the call. A caller that keeps the pixel does not follow a
// node that moves afterwards.
Vec2 PixelOf(const std::string& path) {
    const engine::Ref<engine::Node> node = engine::FindNode(path);
    if (!node) {
        throw std::invalid_argument("there is no node \"" + path + "\"");
    }
    return engine::CentreOnScreen(*node);
}

Vec2 OffsetAt(const Arguments& arguments, size_t index) {
    return Vec2(arguments.Number(index), arguments.Number(index + 1));
}

void Send(Driver& driver, Kind kind, Vec2 pixel, int pointer = PointerInput::Mouse) {
    engine::SimulatePointer({kind, pointer, pixel});
    // Each event gets a frame of its own, so the game sees them one after another.
    driver.Step();
}

void Slide(Driver& driver, Vec2 from, Vec2 offset, int pointer = PointerInput::Mouse) {
    for (int frame = 1; frame <= DragFrames; ++frame) {
        // Measured from the start each time, so that steps do not add up rounding. An offset of 60
        // pixels goes 10, 20 and so on, and reaches 60 in the sixth frame.
        Send(driver, Kind::Move, from + offset * (float(frame) / DragFrames), pointer);
    }
}

const Command hover("hover", [](Driver& driver, const Arguments& arguments) {
    Send(driver, Kind::Move, PixelOf(arguments.Word(0)));
});

const Command click("click", [](Driver& driver, const Arguments& arguments) {
    // Without a node, the click lands in the middle of the screen.
    const Vec2 pixel = arguments.Count() == 0 ? Vec2(engine::The<engine::Screen>().Size()) / 2.f
                                              : PixelOf(arguments.Word(0));
    // The pointer moves there first, so the press comes a frame after the pointer has arrived.
    for (const Kind kind : {Kind::Move, Kind::Down, Kind::Up}) {
        Send(driver, kind, pixel);
    }
});

const Command drag("drag", [](Driver& driver, const Arguments& arguments) {
    const Vec2 from = PixelOf(arguments.Word(0));
    const Vec2 offset = OffsetAt(arguments, 1);
    Send(driver, Kind::Move, from);
    Send(driver, Kind::Down, from);
    Slide(driver, from, offset);
    Send(driver, Kind::Up, from + offset);
});

const Command finger("finger", [](Driver& driver, const Arguments& arguments) {
    // Kept outside the command, because a finger stays down from one script line to the next.
    auto& positions = engine::The<Fingers>().positions;
    const int number = static_cast<int>(arguments.Number(0));
    const std::string& verb = arguments.Word(1);
    const bool isDown = positions.contains(number);
    // Going down needs a number from 0 that is not down yet; moving and going up need one that is.
    if (verb == "down" && !isDown && number >= 0) {
        const Vec2 pixel = PixelOf(arguments.Word(2));
        positions[number] = pixel;
        Send(driver, Kind::Down, pixel, number);
    } else if (verb == "move" && isDown) {
        const Vec2 offset = OffsetAt(arguments, 2);
        Slide(driver, positions[number], offset, number);
        // The next move starts where this one ended: offsets of 30 and then 20 leave the finger 50
        // from where it went down.
        positions[number] += offset;
    } else if (verb == "up" && isDown) {
        // Extracting gives the last position and forgets the finger in one step, so the number can
        // go down again.
        Send(driver, Kind::Up, positions.extract(number).mapped(), number);
    } else {
        throw std::invalid_argument("a finger goes down, may move, and then goes up");
    }
});

const Command type("type", [](Driver& driver, const Arguments& arguments) {
    // A single word loses its quotes. Several are typed as written, with their spacing and any
    // quotes.
    engine::SimulateText(arguments.Count() == 1 ? arguments.Word(0) : arguments.Text());
    driver.Step();
});

const Command key("key", [](Driver& driver, const Arguments& arguments) {
    const auto control = engine::Control::Parse(arguments.Text());
    // Parse can also yield controls of other devices, whose codes must not be taken for keys.
    if (!control || control->device != engine::Control::Device::Key) {
        throw std::invalid_argument("there is no such key");
    }
    // Press and release fall in separate frames, so that the key is down for one whole frame.
    for (const bool down : {true, false}) {
        engine::SimulateKey(engine::Key(control->code), down);
        driver.Step();
    }
});

}  // namespace
}  // namespace replay

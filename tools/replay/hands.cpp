/*
 * Turns named presses into simulated input for the keyboard or a gamepad. Set only queues a move
 * with the frame it is due in; BeforeFrame sends the due ones and records them in held, which the
 * questions about direction read.
 */
#include "replay/hands.h"

#include <algorithm>

#include "engine/input/input.h"

namespace replay {
namespace {

using engine::Control;

struct NamedControl {
    std::string_view name;
    std::string_view action;
    bool positive;
};

// The order matters: a control's place here is its index in held, and left and right must stay at
// 0 and 1.
constexpr NamedControl NamedControls[] = {
    {"left", "Horizontal", false}, {"right", "Horizontal", true}, {"up", "Vertical", true},
    {"down", "Vertical", false},   {"jump", "Jump", true},        {"operate", "Operate", true},
    {"submit", "Submit", true},    {"cancel", "Cancel", true},
};

constexpr int MostLateFrames = 2;
constexpr int MostHesitantFrames = 45;

}  // namespace

Hands::Hands(std::optional<uint32_t> jitterSeed) {
    if (jitterSeed) {
        jitter.emplace(*jitterSeed);
    }
}

void Hands::Set(std::string_view name, bool down) {
    static_assert(std::size(NamedControls) == NamedCount);
    const Control control = Find(name);
    // Find has already thrown for an unknown name, so this search succeeds.
    const auto named = std::ranges::find(NamedControls, name, &NamedControl::name);
    moves.push_back({control, down, frame + Lateness(MostLateFrames),
                     static_cast<size_t>(named - std::begin(NamedControls))});
}

void Hands::UseGamepad(bool use) {
    // Queued moves carry controls of the device that is being left, so they are dropped.
    moves.clear();
    if (gamepad) {
        // What was held on it is let go with it.
        std::ranges::fill(held, false);
    }
    // The old gamepad is gone before a new one is made.
    gamepad.reset();
    if (use) {
        gamepad.emplace();
    }
}

int Hands::Hesitation() {
    return Lateness(MostHesitantFrames);
}

void Hands::BeforeFrame() {
    // In order: a late move holds up those behind it.
    for (; !moves.empty() && moves.front().frame <= frame; moves.pop_front()) {
        const Move& move = moves.front();
        if (gamepad) {
            gamepad->Set(move.control, move.down ? 1 : 0);
        } else {
            engine::SimulateKey(static_cast<engine::Key>(move.control.code), move.down);
        }
        held[move.named] = move.down;
    }
    ++frame;
}

int Hands::LoneDirection() const {
    const auto down = std::ranges::count(held, true);
    if (down != 1) {
        return -1;
    }
    return held[Left] ? 0 : held[Right] ? 1 : -1;
}

Control Hands::Find(std::string_view name) const {
    const auto named = std::ranges::find(NamedControls, name, &NamedControl::name);
    if (named != std::end(NamedControls)) {
        const engine::Action& action = engine::The<engine::Input>().FindAction(named->action);
        for (const Control control : named->positive ? action.positive : action.negative) {
            // Picks the action's first control of the device in use: a key without a gamepad,
            // anything but a key with one.
            if ((control.device != Control::Device::Key) == gamepad.has_value()) {
                return control;
            }
        }
    }
    // Also reached when the name is known but its action has no control on this device.
    throw std::invalid_argument("unknown control \"" + std::string(name) + "\"");
}

int Hands::Lateness(int most) {
    // Index stays below its argument, so a most of 2 gives 0, 1 or 2. Without a seed nothing is
    // late.
    return jitter ? jitter->Index(most + 1) : 0;
}

}  // namespace replay

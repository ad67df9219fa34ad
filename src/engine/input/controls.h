#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// Something that can be pressed: a key, a gamepad button, or one direction of a gamepad's axis.
struct Control {
    enum class Device { Key, PadButton, PadAxisPlus, PadAxisMinus };

    Device device = Device::Key;
    int code = 0;

    /// Reads a key ("Space"), a button ("pad a") or a direction ("pad -leftx").
    static std::optional<Control> Parse(std::string_view name);
    auto operator<=>(const Control&) const = default;
};

/// How far one control is pressed, as frames see it and as physics steps do.
class ControlState {
public:
    /// With `latch`, a press is kept for the next physics step even if it ends before that.
    void Set(float amount, bool latch);
    void BeginFrame() { wentDown = wentUp = false; }
    void BeginStep();

    float Value(bool inPhysicsStep) const { return inPhysicsStep ? stepValue : value; }
    bool WentDown() const { return wentDown; }
    bool WentUp() const { return wentUp; }

private:
    float value = 0;
    float stepValue = 0;
    float unseenPress = 0;
    bool wentDown = false;
    bool wentUp = false;
};

/// A named axis or button: the controls that push it up, and those that push it down.
struct Action {
    std::vector<Control> positive;
    std::vector<Control> negative;
};

}  // namespace engine

#pragma once

namespace world {

/// The on-screen controls as the figure reads them. The shell fills it in; where there are none,
/// nothing is pressed.
class TouchInput {
public:
    virtual ~TouchInput() = default;

    /// -1 to 1.
    virtual float MoveHorizontal() const = 0;
    virtual bool IsJump() const = 0;
    virtual bool IsOperate() const = 0;
};

}  // namespace world

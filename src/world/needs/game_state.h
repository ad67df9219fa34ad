#pragma once

#include "world/colour/color_type.h"
#include "world/prelude.h"

namespace world {

/// What the world asks of the game around it: where the player stands in the game, and the steps
/// from one scene to the next. The shell fills it in; with no game around, nothing is passed.
class GameState {
public:
    virtual ~GameState() = default;

    /// Whether there is a game around at all; a scene may also run on its own.
    virtual bool IsRunning() const = 0;
    virtual bool IsAtChapter(int chapter) const = 0;
    virtual bool IsInPerformance() const = 0;
    virtual bool IsLoading() const = 0;
    /// Every chapter has been passed.
    virtual bool IsPassAll() const = 0;

    virtual void PassLevel() = 0;
    virtual void LoadChapter(int chapter) = 0;
    virtual void EnterPerformance() = 0;
    /// Where and in which colour the figure is reborn after a fall in this level.
    virtual void SetReborn(Ref<Node> place, ColorType color) = 0;
    /// Whether a press of the pointer reaches the level: the game's panels are up, and the
    /// pointer is over none of them.
    virtual bool PointerReachesLevel() const = 0;
};

}  // namespace world

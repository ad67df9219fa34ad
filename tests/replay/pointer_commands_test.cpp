/*
 * Drives a toggle, a scrollbar and a text field on one canvas by mouse, keyboard and two fingers,
 * while the script itself checks the controls' values.
 */
#include <gtest/gtest.h>

#include "support/game/playtest.h"

namespace {

TEST(PointerCommands, WorkControlsThroughRealEvents) {
    support::Playtest game;
    game.StartScene(R"(
- Canvas: {SortingOrder: 30000}
  children:
    - {name: Box, Rectangle: {Size: 40}, Toggle: {}}
    - {name: Bar, Rectangle: {Anchor: top, Size: [200, 40]}, Scrollbar: {}}
    - {name: Field, Rectangle: {Anchor: left, Size: [200, 40]}, InputField: {}}
)");
    // The first click leaves the Box on, so finger 1 turns it off, even while finger 0 still holds
    // the Bar.
    game.Play(R"(
click
expect Box:Toggle.IsOn == true
drag Bar 150 0
expect Bar:Scrollbar.Value == 1
click Field
type two words!
key Backspace
expect Field:InputField.Text == "two words"

finger 0 down Bar
finger 1 down Box
finger 0 move -30 0
finger 1 up
expect Box:Toggle.IsOn == false
finger 0 move -80 0
finger 0 up
expect Bar:Scrollbar.Value == 0
)");
}

}  // namespace

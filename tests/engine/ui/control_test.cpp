/*
 * Works buttons, toggles, scrollbars and dropdowns by simulated pointer, keys and gamepad, and
 * checks their values, callbacks and the selection. Each test loads a small canvas and sends its
 * events through the UiTest helpers, which advance the app after each one. Keys go to the selected
 * control, so a test first selects one by a click or by Select.
 */
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "ui_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using ControlTest = UiTest;

TEST_F(ControlTest, ButtonActsOnClickKeyAndGamepadWhilePausedButNotWhenOutOfUse) {
    Load("\n  - {CanvasGroup: {}, name: Group, children: [{name: Go, Button: {}}]}");
    The<Time>().SetScale(0);
    The<Input>().UseGamepads();
    SimulatedGamepad gamepad;
    const auto button = app.Get<Button>("Go");
    int presses = 0;
    button->OnClick.Add(button, [&] { ++presses; });
    // The click comes first because it selects Go, on which Enter and the pad then act. The pad
    // sends 1 and then 0, a press and its release, so one round makes three presses.
    const auto pressEveryWay = [&] {
        Click("Go");
        Tap(Key::Enter);
        for (const float amount : {1, 0}) {
            gamepad.Set(*Control::Parse("pad a"), amount);
            app.Step();
        }
    };
    pressEveryWay();
    EXPECT_EQ(presses, 3);
    app.Get<CanvasGroup>("Group")->Interactable = false;
    pressEveryWay();
    EXPECT_EQ(presses, 3);
}

TEST_F(ControlTest, NavigationFollowsNeighboursOrNearnessAndRepeats) {
    Load(R"(
  - {name: A, Rectangle: {Size: 40, Position: [0, 200]}, Button: {Neighbours: {Up: D, Down: Gone}}}
  - {name: B, Rectangle: {Size: 40, Position: [0, 100]}, Button: {}}
  - {name: C, Rectangle: {Size: 40}, Button: {Interactable: false}}
  - {name: D, Rectangle: {Size: 40, Position: [0, -100]}, Button: {}}
  - {name: Gone, active: false, Button: {}})");
    app.Get<Button>("A")->Select();
    Tap(Key::Down);
    // Down names Gone, which is inactive, and the selection stays on A instead of falling back to
    // B below it.
    EXPECT_EQ(Selected(), "A");

    SimulateKey(Key::Up, true);
    app.Run(0.3);
    // The first step goes to the neighbour that A names, and 0.3 seconds are too short for a
    // repeat.
    EXPECT_EQ(Selected(), "D");
    app.Run(0.2);
    // By 0.5 seconds the held key has repeated once. D names no neighbour, so the nearest one
    // above is taken, past C, which is not interactable.
    EXPECT_EQ(Selected(), "B");
}

TEST_F(ControlTest, ToggleReportsChangesButNotItsLoading) {
    Load(R"(
  - {name: Flag, active: false}
  - {name: Box, Toggle: {OnChanged: "Flag:active true", IsOn: true, Mark: Tick}, children: [{name: Tick}]})");
    EXPECT_FALSE(app.NodeAt("Flag")->IsActive());
    const auto toggle = app.Get<Toggle>("Box");
    std::vector<bool> changes;
    toggle->Changed.Add(toggle, [&](bool on) { changes.push_back(on); });

    // The toggle is on already, so this reports nothing and the list starts with the false of the
    // click.
    toggle->SetOn(true);
    Click("Box");
    EXPECT_FALSE(app.NodeAt("Tick")->IsActive());
    EXPECT_TRUE(app.NodeAt("Flag")->IsActive());
    Tap(Key::Enter);
    EXPECT_THAT(changes, ElementsAre(false, true));
}

TEST_F(ControlTest, ScrollbarFollowsThePointerAndStepsExactly) {
    Load(R"(
  - name: Bar
    Rectangle: {Size: [200, 20]}
    Scrollbar: {Handle: Knob}
    children: [{name: Knob, Rectangle: {Size: 20}}])");
    const auto bar = app.Get<Scrollbar>("Bar");
    Send(Kind::Down, {590, 360});
    // The bar runs from x 540 to 740, so 590 gives 50 / 200 = 0.25.
    EXPECT_NEAR(bar->Value(), 0.25, 0.01);
    // The press holds on to the bar even far away from it. The value stops at 1, with the middle
    // of the knob on the bar's end.
    Send(Kind::Move, {1000, 100});
    Send(Kind::Up, {1000, 100});
    EXPECT_THAT(PixelOf("Knob"), IsAt(740, 360));
    for (int expected = 90; expected >= 0; expected -= 10) {
        Tap(Key::Left);
        // The cast cuts off the fraction, so a value a hair below 0.8 would give 79.
        EXPECT_EQ(static_cast<int>(bar->Value() * 100), expected);
    }
}

TEST_F(ControlTest, DropdownChoosesByPointerOrKeysAndCanBeDismissed) {
    app.WriteAsset("Item.yaml", "{Rectangle: {Size: 40}, Button: {}, children: [{Text: {}}]}");
    Load(R"(
  - name: Choice
    Rectangle: {Anchor: bottom, Size: [200, 40], Position: [0, 50]}
    Text:
    Dropdown: {Value: 1, Options: [One, Two, Three], Caption: ., Item: Item}
  - {name: Later, Rectangle: {Anchor: bottom-edge, Size: [0, 45]}, Image: {}})");
    const auto dropdown = app.Get<Dropdown>("Choice");
    std::vector<int> changes;
    dropdown->Changed.Add(dropdown, [&](int index) { changes.push_back(index); });

    Click("Choice");
    // Choice covers y 50 to 90, which leaves no room for three rows of 40 beneath it. The last row
    // comes to lie at 0 to 40, with its middle at 20. Later covers that strip too, so the next
    // click also shows that the open list is in front.
    EXPECT_THAT(PixelOf("Item2"), IsAt(640, 20)) << "lifted onto the screen";
    Click("Item2");
    EXPECT_EQ(dropdown->Caption->GetText(), "Three");
    // Enter opens the list, Up goes from Three to Two and Enter takes it. The list is then opened
    // again, and Escape leaves Two chosen although Up had moved on.
    for (const Key key : {Key::Enter, Key::Up, Key::Enter, Key::Enter, Key::Up, Key::Escape}) {
        Tap(key);
    }
    EXPECT_FALSE(dropdown->IsOpen());
    Click("Choice");
    // A click outside the list closes it, but Choice stays selected and no change is reported.
    Click(Vec2(5, 700));
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_EQ(Selected(), "Choice");
    EXPECT_THAT(changes, ElementsAre(2, 1));
}

}  // namespace
}  // namespace engine

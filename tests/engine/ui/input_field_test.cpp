/*
 * Types, pastes, composes and drags in an InputField and compares its text with what its Label
 * shows. The fixture loads the field and clicks it, so each test starts with the field selected.
 * GetText gives the real content, while the Label may show a composition or bullets in its place.
 */
#include "engine/ui/input_field.h"

#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "ui_test.h"

namespace engine {
namespace {

class InputFieldTest : public UiTest {
protected:
    InputFieldTest() {
        // Beside lies to the left of Field, so a selection that strayed would have somewhere to
        // go.
        Load(R"(
  - {name: Beside, Rectangle: {Anchor: left, Size: 40}, Button: {}}
  - name: Field
    Rectangle: {Size: [200, 40]}
    InputField: {Label: Label, Placeholder: Hint}
    children: [{name: Hint}, {name: Label, Text: {}}])");
        field = app.Get<InputField>("Field");
        Click("Field");
    }

    void Type(std::string_view text) {
        SimulateText(text);
        app.Step();
    }
    // The two flags are shift and control, in that order.
    void Shortcut(Key key) { Tap(key, false, true); }

    Ref<InputField> field;
};

TEST_F(InputFieldTest, EditsByCharacterWithoutSteeringTheSelection) {
    Type("a余烬d");
    EXPECT_FALSE(app.NodeAt("Hint")->IsActive());
    // Key events carry no text, so holding A must neither type nor move the selection.
    SimulateKey(Key::A, true);
    app.Run(1);
    SimulateKey(Key::A, false);
    // Backspace takes 烬, then 余 is cut and pasted at the end, which gives ad余, and Delete at the
    // start removes the a.
    Tap(Key::Left);
    Tap(Key::Backspace);
    Tap(Key::Left, true);
    Shortcut(Key::X);
    Tap(Key::End);
    Shortcut(Key::V);
    Tap(Key::Home);
    Tap(Key::Delete);
    EXPECT_EQ(field->GetText(), "d余");
    EXPECT_EQ(Selected(), "Field");

    Click("Beside");
    Type("x");
    EXPECT_EQ(field->GetText(), "d余");
}

TEST_F(InputFieldTest, CompositionShowsButCountsOnlyOnceCommitted) {
    Type("a");
    SimulateComposition("yu");
    // During a composition this key must not reach the text, so a stays.
    Tap(Key::Backspace);
    EXPECT_EQ(field->Label->GetText(), "ayu");
    EXPECT_EQ(field->GetText(), "a");
    Type("余");
    EXPECT_EQ(field->Label->GetText(), "a余");
}

TEST_F(InputFieldTest, PasswordIsNeitherShownNorCopied) {
    field->IsPassword = true;
    The<Input>().SetClipboard("se\r\ncret");
    Shortcut(Key::V);
    The<Input>().SetClipboard("other");
    Shortcut(Key::A);
    Shortcut(Key::C);
    // The line break in the pasted text is dropped.
    EXPECT_EQ(field->GetText(), "secret");
    EXPECT_EQ(field->Label->GetText(), "••••••");
    EXPECT_EQ(The<Input>().Clipboard(), "other");
}

TEST_F(InputFieldTest, RefusedCharactersRaiseNoChange) {
    field->DigitsOnly = true;
    field->CharacterLimit = 3;
    std::vector<std::string> changes;
    field->Changed.Add(field, [&](const std::string& text) { changes.push_back(text); });
    // From 1x only 1 is kept, y is refused, 2345 fills the text up to 123, and 6 finds no room.
    for (const char* text : {"1x", "y", "2345", "6"}) {
        Type(text);
    }
    field->SetText("");
    EXPECT_THAT(changes, testing::ElementsAre("1", "123", ""));
}

TEST_F(InputFieldTest, ScrollsWithTheCaretAndSelectsByDragging) {
    Type(std::string(60, 'm') + "end");
    // The text is far wider than the field, so it must have scrolled until its last character lies
    // just inside the right edge, 100 from the middle.
    EXPECT_NEAR(field->Label->Layout().characters.back().pen.x, 85, 10);
    Tap(Key::Home);
    EXPECT_EQ(field->Label->Scroll, 0);

    field->SetText("一二三四");  // 24 units each, from x = 540
    // The characters meet at 564, 588 and 612. The press at 566 goes to the first of these and 610
    // to the last, which selects 二三.
    Send(Kind::Down, {566, 360});
    Send(Kind::Move, {610, 360});
    Send(Kind::Up, {610, 360});
    Type("-");
    EXPECT_EQ(field->GetText(), "一-四");
}

}  // namespace
}  // namespace engine

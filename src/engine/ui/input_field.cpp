/*
 * Keeps a line of text in a LineEditor and mirrors it to a label, with editing switched on and off
 * by SetEditing alone. While editing, OnKeys passes the typed input entry by entry to Handle,
 * which changes the editor or the pending composition, and NoteEdit then tells listeners if the
 * characters changed. Text from typing, the clipboard and SetText goes through the same filter in
 * Type. Late in the frame, Show writes the characters with the composition put in at the caret,
 * and ShowCaret then measures the label to scroll it and place the marks.
 */
#include "engine/ui/input_field.h"

#include "base/text.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/text/characters.h"
#include "engine/scene/type_info.h"
#include "engine/ui/clip.h"
#include "engine/ui/input_caret.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr char32_t PasswordDot = U'•';
constexpr double BlinkPeriod = 1;  // real seconds

/// Where the gap before the label's character `index` lies, along its x axis.
float GapAt(const Text& label, size_t index) {
    const auto& characters = label.Layout().characters;
    if (characters.empty()) {
        return label.GetRectangle().Area().min.x - label.Scroll;
    }
    // An index past the last character means the gap after it, at its pen plus its advance.
    return index < characters.size() ? characters[index].pen.x
                                     : characters.back().pen.x + characters.back().advance;
}

}  // namespace

REGISTER_COMPONENT(InputField);

void InputField::Describe(TypeInfo<InputField>& type) {
    type.Base<Selectable>();
    type.Property("Text", &InputField::GetText, &InputField::SetText);
    type.Field("Label", &InputField::Label);
    type.Field("Placeholder", &InputField::Placeholder);
    type.Field("IsPassword", &InputField::IsPassword);
    type.Field("DigitsOnly", &InputField::DigitsOnly);
    type.Field("CharacterLimit", &InputField::CharacterLimit);
    type.Field("OnChanged", &InputField::OnChanged);
    type.Field("OnEntered", &InputField::OnEntered);
    type.Query("IsFocused", &InputField::IsFocused);
    type.Operation("Focus", &InputField::Focus);
}

std::string InputField::GetText() const {
    return base::ToUtf8(editor.Characters());
}

void InputField::SetText(std::string text) {
    const std::u32string before = editor.Characters();
    // This also puts caret and anchor back to 0, so Type starts on an empty line. The filter and
    // the limit still apply to the new text.
    editor = {};
    composition.clear();
    Type(text);
    NoteEdit(before);
}

void InputField::Focus() {
    Select();
    // Escape ends editing but leaves the field selected, so editing is begun here explicitly. If
    // it is already on, the call changes nothing.
    SetEditing(true);
    MoveCaretToEnd();
}

void InputField::MoveCaretToEnd() {
    editor.MoveTo(editor.Length());
}

void InputField::OnLoad() {
    Selectable::OnLoad();
    EnsureHitArea();
    if (Label) {
        Label->Alignment = TextAlignment::Left;
        // Caret and pointer positions count on one label character for each editor character, all
        // on a single line, so wrapping and markup are off.
        Label->Wrap = Label->Markup = false;
        Label->MinFontSize = 0;
        Label->GetNode().AddComponent<Clip>();
        caret = Label->GetNode().AddComponent<InputCaret>();
        caret->SetEnabled(false);
    }
    // Until now NoteEdit does nothing, so text set earlier raises no events. Show then brings that
    // text to the label.
    isLoaded = true;
    Show();
}

void InputField::OnLateFrame() {
    Selectable::OnLateFrame();
    if (isEditing && !IsInteractable()) {
        SetEditing(false);
    }
    // Must come before ShowCaret, which measures the layout of the text set here.
    Show();
    if (isEditing && Label) {
        ShowCaret();
    }
}

void InputField::OnEnable() {
    SetEditing(IsSelected());
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    SetEditing(false);
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    SetEditing(true);
    MoveCaretToEnd();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    SetEditing(false);
}

void InputField::OnSubmit() {
    // Takes up editing again after Escape, with the caret where it was left.
    SetEditing(true);
}

bool InputField::OnKeys() {
    if (!isEditing) {
        return false;
    }
    const Input& input = The<Input>();
    for (const TypingInput& typed : input.Typing()) {
        // A listener may have moved the focus on.
        if (isEditing) {
            // Taken anew for each entry, so two entries that both change the text raise the events
            // twice.
            const std::u32string before = editor.Characters();
            Handle(typed);
            NoteEdit(before);
        }
    }
    // Letters must not steer the selection. A gamepad, which types nothing, still may.
    const auto isKeyHeld = [&](const Control& control) {
        return control.device == Control::Device::Key && input.IsHeld(Key(control.code));
    };
    const auto isSteeredByKey = [&](std::string_view axis) {
        const Action& action = input.FindAction(axis);
        return std::ranges::any_of(action.positive, isKeyHeld) ||
               std::ranges::any_of(action.negative, isKeyHeld);
    };
    // True also while a steering key is merely held: with a letter bound to "Horizontal", holding
    // it counts even when no new typing arrives.
    return !input.Typing().empty() || isSteeredByKey("Horizontal") || isSteeredByKey("Vertical");
}

void InputField::OnPointerDown(const PointerEvent& pointer) {
    Selectable::OnPointerDown(pointer);
    if (IsInteractable()) {
        // Focus has to come first: PointCaret does nothing unless the field is editing, and Focus
        // itself moves the caret to the end. PointCaret then also sets the anchor from which a
        // drag extends.
        Focus();
        PointCaret(pointer.position, false);
    }
}

void InputField::OnDrag(const PointerEvent& pointer) {
    PointCaret(pointer.position, true);
}

void InputField::SetEditing(bool editing) {
    editing = editing && IsInteractable();
    // A request that changes nothing stops here, so BeginTextInput and EndTextInput alternate and
    // a composition under way is not lost.
    if (std::exchange(isEditing, editing) == editing) {
        return;
    }
    composition.clear();
    lastEditTime = The<Time>().RealNow();
    if (editing) {
        const Rect area = Rectangle::Of(GetNode()).Area();
        The<Input>().BeginTextInput(
            {LocalToScreen(GetNode(), area.min), LocalToScreen(GetNode(), area.max)});
    } else {
        The<Input>().EndTextInput();
    }
    if (Label && caret) {
        caret->SetEnabled(editing);
        // Once editing ends, ShowCaret no longer scrolls, so this brings the start of the text
        // back into view.
        Label->Scroll = 0;
    }
}

void InputField::Type(std::string_view text) {
    std::u32string accepted = base::ToUtf32(text);
    std::erase_if(accepted, [this](char32_t character) {
        // With DigitsOnly, "a1-2" becomes "12"; otherwise only control characters are dropped.
        return DigitsOnly ? character < '0' || character > '9' : IsControl(character);
    });
    // Insert removes the selection even when it has nothing to put there. Without this check,
    // typing a letter over selected digits in a DigitsOnly field would delete them.
    if (!accepted.empty()) {
        editor.Insert(accepted, CharacterLimit);
    }
}

void InputField::Handle(const TypingInput& input) {
    lastEditTime = The<Time>().RealNow();
    if (input.kind == TypingInput::Kind::Text) {
        composition.clear();
        Type(input.text);
    } else if (input.kind == TypingInput::Kind::Composition) {
        // Each update replaces the whole pending text. It stays out of the editor until a Text
        // entry arrives, so listeners are not told of it.
        composition = base::ToUtf32(input.text);
    } else if (composition.empty()) {  // otherwise the keys are the input method's
        input.control ? HandleShortcut(input) : HandleEditingKey(input);
    }
}

void InputField::HandleEditingKey(const TypingInput& input) {
    switch (input.key) {
        case Key::Left:
            return editor.Step(-1, input.shift);
        case Key::Right:
            return editor.Step(1, input.shift);
        case Key::Home:
            return editor.MoveTo(0, input.shift);
        case Key::End:
            return editor.MoveTo(editor.Length(), input.shift);
        case Key::Backspace:
            return editor.Erase(-1);
        case Key::Delete:
            return editor.Erase(1);
        // A single line has no use for up and down, so these go to OnMove instead of the editor.
        case Key::Up:
            return OnMove(Direction::Up);
        case Key::Down:
            return OnMove(Direction::Down);
        case Key::Escape:
            return SetEditing(false);
        case Key::Enter:
        case Key::KeypadEnter:
            // Editing goes on after this unless a listener ends it.
            return OnEntered.Invoke();
        default:
            return;
    }
}

void InputField::HandleShortcut(const TypingInput& input) {
    // In a password field X does nothing at all: the text is neither copied nor erased.
    const bool copies = input.key == Key::C || input.key == Key::X;
    if (input.key == Key::A) {
        editor.SelectAll();
    } else if (input.key == Key::V) {
        Type(The<Input>().Clipboard());
    } else if (copies && editor.HasSelection() && !IsPassword) {
        The<Input>().SetClipboard(base::ToUtf8(editor.Selection()));
        if (input.key == Key::X) {
            editor.Erase(-1);
        }
    }
}

void InputField::PointCaret(Vec2 pixel, bool extend) {
    // During a composition the label holds characters that the editor lacks, so an index counted
    // in the label would not fit the editor.
    if (!isEditing || !Label || !composition.empty()) {
        return;
    }
    const float x = ScreenToLocal(Label->GetNode(), pixel).x;
    const auto liesBefore = [x](const PlacedCharacter& placed) {
        return placed.pen.x + placed.advance / 2 < x;
    };
    // The caret goes to the gap nearest the pointer, found by counting the characters whose middle
    // lies left of it. With characters 10 wide from 0 and x at 16, the middles 5 and 15 count and
    // 25 does not, so the caret moves to 2.
    editor.MoveTo(std::ranges::count_if(Label->Layout().characters, liesBefore), extend);
    lastEditTime = The<Time>().RealNow();
}

void InputField::NoteEdit(const std::u32string& before) {
    if (isLoaded && editor.Characters() != before) {
        // Shown before the events are raised, so that listeners find the label up to date.
        Show();
        Changed.Raise(GetText());
        OnChanged.Invoke();
    }
}

void InputField::Show() {
    std::u32string shown = editor.Characters();
    shown.insert(editor.Caret(), composition);
    if (IsPassword) {
        // One dot for each character keeps the label's indices equal to those of the hidden text.
        shown.assign(shown.size(), PasswordDot);
    }
    if (Label) {
        Label->SetText(base::ToUtf8(shown));
    }
    if (Placeholder) {
        // Tests the shown text, so a composition hides the placeholder before anything has reached
        // the editor.
        Placeholder->SetActive(shown.empty());
    }
}

void InputField::ShowCaret() {
    // The caret is drawn after the composition: with the editor's caret at 2 and 3 characters
    // pending, it stands in gap 5.
    const size_t index = editor.Caret() + composition.size();
    const size_t end = editor.Length() + composition.size();

    // Scrolls no further than it takes to show the caret, and leaves no room unused at the right.
    const Rect area = Label->GetRectangle().Area();
    // Leaves room for the caret's stroke, which is drawn to the right of its gap.
    const float right = area.max.x - Label->FontSize / 8;
    const float x = GapAt(*Label, index);
    // Positive when the caret is past the right edge, negative when it is left of the area or the
    // text ends short of the edge. With an area from 0 to 100 and font size 16, right is 98: a
    // caret at 110 scrolls on by 12, while a caret and text end at 80 scroll back by 18, though
    // never below 0.
    const float shift =
        std::max(x - right, std::min({0.f, x - area.min.x, GapAt(*Label, end) - right}));
    Label->Scroll = std::max(0.f, Label->Scroll + shift);

    // Lit for the first half second after an edit or caret move, then dark for the next half, and
    // so on.
    const bool isLit =
        std::fmod(The<Time>().RealNow() - lastEditTime, BlinkPeriod) < BlinkPeriod / 2;
    caret->SetColor(Label->GetColor());
    caret->fontSize = Label->FontSize;
    // The gaps are measured again from here on, because x was taken before the scroll changed.
    caret->caret = isLit ? std::optional(GapAt(*Label, index)) : std::nullopt;
    caret->selection = {GapAt(*Label, editor.SelectionBegin()),
                        GapAt(*Label, editor.SelectionEnd())};
    caret->composition = {GapAt(*Label, editor.Caret()), GapAt(*Label, index)};
}

}  // namespace engine

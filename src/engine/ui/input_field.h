#pragma once

#include <string>

#include "engine/scene/scene_event.h"
#include "engine/ui/line_editor.h"
#include "engine/ui/selectable.h"

namespace engine {

class InputCaret;
class Text;
struct TypingInput;

/// A line of text that is edited while the field is selected: typing, input methods, the arrow
/// keys, selecting by shift or drag, and the clipboard.
class InputField : public Selectable, public DragHandler {
public:
    static void Describe(TypeInfo<InputField>& type);

    std::string GetText() const;
    /// Puts the caret at the end. A change raises both events, as typing does.
    void SetText(std::string text);

    /// Selects the field and begins editing, with the caret at the end.
    void Focus();
    bool IsFocused() const { return isEditing; }
    /// In characters.
    int CaretPosition() const { return editor.Caret(); }
    void MoveCaretToEnd();

    void OnLoad() override;
    void OnLateFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnSubmit() override;
    bool OnKeys() override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;

    /// Shows the text. Absent, the field is a hidden one.
    Ref<Text> Label;
    /// Active only while the field is empty.
    Ref<Node> Placeholder;
    /// Shows dots, and keeps the text from the clipboard.
    bool IsPassword = false;
    bool DigitsOnly = false;
    int CharacterLimit = 256;

    Event<const std::string&> Changed;
    SceneEvent OnChanged;
    /// Enter was pressed while editing.
    SceneEvent OnEntered;

private:
    void SetEditing(bool editing);
    void Type(std::string_view text);
    void Handle(const TypingInput& input);
    void HandleEditingKey(const TypingInput& input);
    void HandleShortcut(const TypingInput& input);
    void PointCaret(Vec2 pixel, bool extend);
    void NoteEdit(const std::u32string& before);
    void Show();
    void ShowCaret();

    LineEditor editor;
    /// What an input method is still putting together.
    std::u32string composition;
    Ref<InputCaret> caret;
    double lastEditTime = 0;
    bool isEditing = false;
    bool isLoaded = false;
};

}  // namespace engine

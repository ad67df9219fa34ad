/*
 * Edits a line through a caret and an anchor; typing and erasing both end in Insert, which
 * replaces what lies between them.
 */
#include "engine/ui/line_editor.h"

namespace engine {

std::u32string LineEditor::Selection() const {
    return characters.substr(SelectionBegin(), SelectionEnd() - SelectionBegin());
}

void LineEditor::MoveTo(int index, bool extend) {
    caret = std::clamp(index, 0, Length());
    if (!extend) {
        anchor = caret;
    }
}

void LineEditor::Step(int way, bool extend) {
    if (HasSelection() && !extend) {
        MoveTo(way < 0 ? SelectionBegin() : SelectionEnd());
    } else {
        MoveTo(caret + way, extend);
    }
}

void LineEditor::SelectAll() {
    anchor = 0;
    caret = Length();
}

void LineEditor::Insert(std::u32string_view text, int limit) {
    const int begin = SelectionBegin();
    characters.erase(begin, SelectionEnd() - begin);
    // Measured after the erasure, so replaced characters free their room: with limit 5, replacing
    // 2 of 5 characters admits 2.
    text = text.substr(0, std::max(0, limit - Length()));
    characters.insert(begin, text);
    MoveTo(begin + static_cast<int>(text.size()));
}

void LineEditor::Erase(int way) {
    if (!HasSelection()) {
        // Selects the neighbour for Insert to remove; at either end clamping leaves nothing
        // selected.
        MoveTo(caret + way, true);
    }
    Insert({}, 0);
}

}  // namespace engine

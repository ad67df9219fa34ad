#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace engine {

/// A line of characters with a caret, and a selection that reaches from an anchor to the caret.
class LineEditor {
public:
    const std::u32string& Characters() const { return characters; }
    int Length() const { return static_cast<int>(characters.size()); }
    int Caret() const { return caret; }
    int SelectionBegin() const { return std::min(caret, anchor); }
    int SelectionEnd() const { return std::max(caret, anchor); }
    bool HasSelection() const { return caret != anchor; }
    std::u32string Selection() const;

    /// `extend` leaves the anchor where it is.
    void MoveTo(int index, bool extend = false);
    /// One character to the left (-1) or right (1); a selection collapses to that side.
    void Step(int way, bool extend);
    void SelectAll();

    /// Replaces the selection by as much of `text` as keeps the line within `limit`.
    void Insert(std::u32string_view text, int limit);
    /// Removes the selection, or else the character to the left (-1) or right (1) of the caret.
    void Erase(int way);

private:
    std::u32string characters;
    int caret = 0;
    int anchor = 0;
};

}  // namespace engine

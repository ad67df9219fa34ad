#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Tells whether opaque upright boxes, laid one by one, cover all of a view between them. Only
/// boxes that span the view's whole width or whole height count, as the fields of a layout do:
/// that is enough to tell a view split into halves from one with gaps.
class ViewCover {
public:
    void Reset(Vec2 viewSize);
    /// A box in the view's pixels.
    void Add(const Rect& box);
    bool IsCovered() const { return isCovered; }

private:
    struct Span {
        float from = 0;
        float to = 0;
    };

    static bool Covers(std::vector<Span> spans, float length);

    Vec2 size{0, 0};
    std::vector<Span> rows;     ///< of the boxes as wide as the view
    std::vector<Span> columns;  ///< of those as tall as it
    bool isCovered = false;
};

}  // namespace engine

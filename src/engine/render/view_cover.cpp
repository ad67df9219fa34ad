/*
 * Records the boxes that span the view as intervals along the other axis, and checks after each
 * whether these join up from 0 to the view's end. Once they do, further boxes are ignored until
 * Reset.
 */
#include "engine/render/view_cover.h"

#include <algorithm>

namespace engine {

void ViewCover::Reset(Vec2 viewSize) {
    size = viewSize;
    rows.clear();
    columns.clear();
    isCovered = false;
}

void ViewCover::Add(const Rect& box) {
    if (isCovered)
        return;
    const bool isWide = box.min.x <= 0 && box.max.x >= size.x;
    const bool isTall = box.min.y <= 0 && box.max.y >= size.y;
    if (isWide) {
        rows.push_back({box.min.y, box.max.y});
        isCovered = Covers(rows, size.y);
    }
    if (isTall && !isCovered) {
        columns.push_back({box.min.x, box.max.x});
        isCovered = Covers(columns, size.x);
    }
}

bool ViewCover::Covers(std::vector<Span> spans, float length) {
    // In order of their starts, a span beginning past `reached` proves a gap: 0 to 50 and 60 to
    // 100 fail at 60.
    std::ranges::sort(spans, {}, &Span::from);
    float reached = 0;
    for (const Span& span : spans) {
        if (span.from > reached)
            return false;
        reached = std::max(reached, span.to);
    }
    return reached >= length;
}

}  // namespace engine

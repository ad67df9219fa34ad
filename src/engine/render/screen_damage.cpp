/*
 * Holds the pieces of two frames, the one being told and the one before, and boils their
 * difference down to one box of pixels. For each frame Begin empties the current list, Add appends
 * in drawing order, and Finish compares the lists and swaps them. The comparison narrows by steps:
 * Differing trims what is equal at both ends, Compare pairs the rest by fingerprint, and Uncovered
 * cuts away what later covers hide.
 */
#include "engine/render/screen_damage.h"

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {

Rect Union(const std::optional<Rect>& box, const Rect& more) {
    if (!box)
        return more;
    return {glm::min(box->min, more.min), glm::max(box->max, more.max)};
}

}  // namespace

void ScreenDamage::Begin(const Rect& next) {
    whole = next;
    pieces.clear();
}

void ScreenDamage::Add(const Piece& piece) {
    pieces.push_back(piece);
}

std::optional<Rect> ScreenDamage::Finish() {
    std::optional<Rect> changed = whole;
    // Without a known last frame of the same size there is nothing to compare with, and the box
    // stays the whole picture.
    if (isLastKnown && whole == lastWhole)
        changed = Compare(Differing());
    // Swapped only after Compare, which reads both lists, and also where nothing changed, so that
    // the next frame is compared with this one.
    std::swap(pieces, lastPieces);
    lastWhole = whole;
    isLastKnown = true;
    if (!changed)
        return std::nullopt;
    const Rect pixels = WholePixels(*changed);
    const Vec2 size = pixels.Size();
    return size.x > 0 && size.y > 0 ? std::optional(pixels) : std::nullopt;
}

ScreenDamage::Span ScreenDamage::Differing() const {
    // Most frames differ in a few pieces among many, so the same beginning and end are passed
    // over before the rest is looked up.
    const auto same = [](const Piece& a, const Piece& b) { return a.fingerprint == b.fingerprint; };
    // From A B C D to A X C D, the span ends as begin 1, lastEnd 2, end 2: only B and X are left
    // to look up.
    Span span{0, lastPieces.size(), pieces.size()};
    while (span.begin < span.end && span.begin < span.lastEnd &&
           same(pieces[span.begin], lastPieces[span.begin]))
        ++span.begin;
    while (span.end > span.begin && span.lastEnd > span.begin &&
           same(pieces[span.end - 1], lastPieces[span.lastEnd - 1])) {
        --span.end;
        --span.lastEnd;
    }
    return span;
}

std::optional<Rect> ScreenDamage::Compare(const Span& span) const {
    // Where a fingerprint comes more than once, each piece is matched to the first like one that
    // is not yet; that may see a change of order where there is none, which only costs a redraw.
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> lastAt;
    // Filled from the back, so that taking from the end of a list below gives the earliest piece.
    for (std::size_t i = span.lastEnd; i-- > span.begin;)
        lastAt[lastPieces[i].fingerprint].push_back(i);

    // All but the span stay; of the span, those that are matched.
    std::vector<bool> stays(pieces.size(), true);
    std::vector<bool> lastStays(lastPieces.size(), true);
    std::fill(lastStays.begin() + span.begin, lastStays.begin() + span.lastEnd, false);
    std::size_t lastMatch = 0;
    bool isAnyMatched = false;
    for (std::size_t i = span.begin; i < span.end; ++i) {
        const auto found = lastAt.find(pieces[i].fingerprint);
        stays[i] = found != lastAt.end() && !found->second.empty();
        if (!stays[i])
            continue;
        const std::size_t match = found->second.back();
        found->second.pop_back();
        // Matches have to rise: if A B becomes B A, B matches 1 and then A matches 0, so the order
        // changed.
        if (isAnyMatched && match < lastMatch)
            return whole;
        lastStays[match] = true;
        lastMatch = match;
        isAnyMatched = true;
    }
    std::optional<Rect> changed;
    const auto addChanges = [&](const std::vector<Piece>& frame, const std::vector<bool>& kept,
                                std::size_t begin, std::size_t end) {
        // Covers are sought up to the end of the frame, past the span, as the equal tail may hide
        // a change too.
        const std::vector<Cover> covers = StayingCovers(frame, kept, begin);
        for (std::size_t i = begin; i < end; ++i) {
            if (kept[i])
                continue;
            const Rect left = Uncovered(frame[i].pixels, i, covers);
            const Vec2 size = left.Size();
            if (size.x > 0 && size.y > 0)
                changed = Union(changed, left);
        }
    };
    addChanges(pieces, stays, span.begin, span.end);
    // Pieces that are gone count as well: what lay beneath them has to be drawn again.
    addChanges(lastPieces, lastStays, span.begin, span.lastEnd);
    return changed;
}

std::vector<ScreenDamage::Cover> ScreenDamage::StayingCovers(const std::vector<Piece>& frame,
                                                             const std::vector<bool>& stays,
                                                             std::size_t begin) {
    std::vector<Cover> covers;
    for (std::size_t i = begin; i < frame.size(); ++i) {
        if (stays[i] && frame[i].cover)
            covers.push_back({i, *frame[i].cover});
    }
    return covers;
}

Rect ScreenDamage::Uncovered(Rect pixels, std::size_t index, const std::vector<Cover>& covers) {
    for (const Cover& cover : covers) {
        if (cover.index <= index)
            continue;
        const Rect& over = cover.pixels;
        // Only a cover across the whole width, or height, leaves a rectangle.
        if (over.min.x <= pixels.min.x && over.max.x >= pixels.max.x) {
            if (over.min.y <= pixels.min.y)
                pixels.min.y = std::max(pixels.min.y, over.max.y);
            else if (over.max.y >= pixels.max.y)
                pixels.max.y = std::min(pixels.max.y, over.min.y);
        } else if (over.min.y <= pixels.min.y && over.max.y >= pixels.max.y) {
            if (over.min.x <= pixels.min.x)
                pixels.min.x = std::max(pixels.min.x, over.max.x);
            else if (over.max.x >= pixels.max.x)
                pixels.max.x = std::min(pixels.max.x, over.min.x);
        }
    }
    return pixels;
}

Rect ScreenDamage::WholePixels(const Rect& box) const {
    const Vec2 min = glm::clamp(glm::floor(box.min), whole.min, whole.max);
    const Vec2 max = glm::clamp(glm::ceil(box.max), whole.min, whole.max);
    // Rounded outwards, so 2.3 to 5.1 becomes 2 to 6. A box outside the picture shrinks to no
    // size, which Finish reports as no change.
    return {min, glm::max(min, max)};
}

}  // namespace engine

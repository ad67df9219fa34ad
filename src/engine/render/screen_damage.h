#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Finds where a frame differs from the one drawn before it onto a picture that keeps its pixels,
/// so that only that part need be drawn again: a software rasteriser pays for every pixel, and
/// most frames of a menu, or of a level while the player stands, change a few thousand of them.
///
/// A frame is told as the pieces that it draws, in their order: each the pixels it may paint,
/// and a fingerprint of all that decides their colours. What a pixel shows depends only on the
/// pieces over it and their order. So where only pieces that are the same in both frames lie, in
/// the same order, the pixel is as it was, and all that changed lies where a piece of one frame
/// has no like in the other. Nor need a change be drawn again where a piece that stays covers it
/// later in its frame, as a backdrop's ground may cover half of a sun that grows.
class ScreenDamage {
public:
    struct Piece {
        Rect pixels;
        std::uint64_t fingerprint = 0;
        /// Pixels that it paints over, whatever lay there before.
        std::optional<Rect> cover;
    };

    /// Starts on a frame of a picture whose pixels lie in `whole`.
    void Begin(const Rect& whole);
    /// A piece that paints nothing within the picture may be left out.
    void Add(const Piece& piece);
    /// Where this frame differs from the last, in whole pixels: the whole picture after Forget,
    /// on another size, or where the pieces that stayed came in another order; none where all
    /// stayed the same. This frame becomes the last.
    std::optional<Rect> Finish();
    /// The next frame is drawn whole: the picture was drawn otherwise in between.
    void Forget() { isLastKnown = false; }

private:
    /// The part of `pieces` that Finish compares by fingerprint, the rest being the same.
    struct Span {
        std::size_t begin = 0;
        std::size_t lastEnd = 0;
        std::size_t end = 0;
    };

    Span Differing() const;
    std::optional<Rect> Compare(const Span& span) const;
    struct Cover {
        std::size_t index = 0;  ///< of its piece in the frame
        Rect pixels;
    };
    /// Of the pieces from `begin` on that stay.
    static std::vector<Cover> StayingCovers(const std::vector<Piece>& frame,
                                            const std::vector<bool>& stays, std::size_t begin);
    /// What is left of a changed piece's pixels where none of the covers after it in its frame
    /// lies over them. It may be empty.
    static Rect Uncovered(Rect pixels, std::size_t index, const std::vector<Cover>& covers);
    Rect WholePixels(const Rect& box) const;

    Rect whole;
    Rect lastWhole;
    bool isLastKnown = false;
    std::vector<Piece> pieces;
    std::vector<Piece> lastPieces;
};

}  // namespace engine

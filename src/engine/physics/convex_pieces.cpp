#include "engine/physics/convex_pieces.h"

#include <optional>

#include "engine/physics/box2d_math.h"

namespace engine {
namespace {

using Polygon = std::vector<Vec2>;

struct Corner {
    Vec2 before;
    Vec2 at;
    Vec2 after;

    Corner(const Polygon& polygon, size_t index)
        : before(polygon[(index + polygon.size() - 1) % polygon.size()]),
          at(polygon[index]),
          after(polygon[(index + 1) % polygon.size()]) {}

    /// Positive to the left.
    float Turn() const { return Cross(at - before, after - at); }

    bool IsNeedless() const {
        return glm::distance(before, at) < WeldDistance ||
               std::abs(Turn()) <= StraightDistance * glm::distance(before, after);
    }

    /// Whether the triangle of a left turn holds `point`, other than as one of its corners.
    bool Encloses(Vec2 point) const {
        return point != before && point != at && point != after &&
               Cross(at - before, point - before) >= 0 && Cross(after - at, point - at) >= 0 &&
               Cross(before - after, point - after) >= 0;
    }
};

/// Positive when counter-clockwise.
float Area(const Polygon& polygon) {
    float twice = 0;
    for (size_t i = 2; i < polygon.size(); ++i) {
        twice += Cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
    }
    return twice / 2;
}

void DropNeedlessCorners(Polygon& polygon) {
    // Until a whole round passes without a change, since each drop reshapes its neighbours.
    for (size_t i = 0, kept = 0; polygon.size() >= 3 && kept < polygon.size();) {
        if (Corner(polygon, i).IsNeedless()) {
            polygon.erase(polygon.begin() + i);
            kept = 0;
        } else {
            ++i;
            ++kept;
        }
        i %= polygon.size();
    }
}

/// Convex, counter-clockwise and small enough.
bool FitsOnePiece(const Polygon& polygon) {
    if (polygon.size() > b2_maxPolygonVertices) {
        return false;
    }
    // Left turns alone would let a star pass, so every point is held against every side.
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Corner corner(polygon, i);
        const auto isOutside = [&](Vec2 point) {
            return Cross(corner.after - corner.at, point - corner.at) < 0;
        };
        if (std::ranges::any_of(polygon, isOutside)) {
            return false;
        }
    }
    return true;
}

/// A corner that can be cut off, looking from `first` on.
std::optional<size_t> FindEar(const Polygon& polygon, size_t first) {
    for (size_t tried = 0; tried < polygon.size(); ++tried) {
        const size_t index = (first + tried) % polygon.size();
        const Corner corner(polygon, index);
        const auto isInside = [&](Vec2 point) { return corner.Encloses(point); };
        if (corner.Turn() > 0 && std::ranges::none_of(polygon, isInside)) {
            return index;
        }
    }
    return std::nullopt;
}

/// Adds the ear to `piece`, if they share a side and make one convex piece.
bool Absorb(Polygon& piece, const Corner& ear) {
    const Vec2 triangle[] = {ear.before, ear.at, ear.after};
    for (size_t i = 0; i < piece.size(); ++i) {
        for (size_t k = 0; k < 3; ++k) {
            if (piece[i] == triangle[(k + 1) % 3] && piece[(i + 1) % piece.size()] == triangle[k]) {
                const auto added = piece.insert(piece.begin() + i + 1, triangle[(k + 2) % 3]);
                if (FitsOnePiece(piece)) {
                    return true;
                }
                piece.erase(added);
                return false;
            }
        }
    }
    return false;
}

std::vector<Polygon> ClipEars(Polygon outline) {
    std::vector<Polygon> pieces;
    for (auto index = FindEar(outline, 0); index; index = FindEar(outline, *index)) {
        const Corner ear(outline, *index);
        if (std::ranges::none_of(pieces, [&](Polygon& piece) { return Absorb(piece, ear); })) {
            pieces.push_back({ear.before, ear.at, ear.after});
        }
        outline.erase(outline.begin() + *index);
    }
    return pieces;
}

}  // namespace

std::vector<Polygon> ConvexPieces(Polygon outline) {
    DropNeedlessCorners(outline);
    if (Area(outline) < 0) {
        std::ranges::reverse(outline);
    }
    std::vector<Polygon> pieces =
        FitsOnePiece(outline) ? std::vector<Polygon>{outline} : ClipEars(std::move(outline));
    std::ranges::for_each(pieces, DropNeedlessCorners);
    std::erase_if(pieces, [](const Polygon& piece) { return Area(piece) < SmallestArea; });
    return pieces;
}

}  // namespace engine

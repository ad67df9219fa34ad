/*
 * Tests a shape at a pose against points, rays, other shapes and sweeps, going from cheap to
 * exact: the bounds of the whole, then those of a piece, then Box2D's own test. MoveTo works out
 * both kinds of bounds, so it must run after the pieces change and before a question is asked.
 * Rays and sweeps check for a start inside first, and otherwise keep the nearest hit over the
 * pieces. Hits leave with no collider, which the caller fills in.
 */
#include "engine/physics/placed_shape.h"

#include <box2d/b2_distance.h>

namespace engine {
namespace {

bool CastRay(const Piece& piece, const b2Transform& pose, const b2RayCastInput& ray,
             b2RayCastOutput& result) {
    const auto* edge = std::get_if<b2EdgeShape>(&piece.form);
    if (edge == nullptr) {
        return piece.Get().RayCast(&result, ray, pose, 0);
    }
    // Otherwise rounding lets a ray slip between two edges that share a point.
    const b2Vec2 extra = ToBox2D(1e-4f * Normalized(FromBox2D(edge->m_vertex2 - edge->m_vertex1)));
    // An edge from (0, 0) to (1, 0) is tested from x = -0.0001 to 1.0001, and being two-sided it
    // is hit from either side.
    b2EdgeShape longer;
    longer.SetTwoSided(edge->m_vertex1 - extra, edge->m_vertex2 + extra);
    return longer.RayCast(&result, ray, pose, 0);
}

/// More than what a ray's test lengthens an edge by, and than the rounding at level sizes.
constexpr float RayMargin = 1e-3f;
/// More than the gap at which a sweep counts as touching.
constexpr float SweepMargin = 1e-2f;

void KeepNearer(std::optional<Hit>& nearest, const Hit& hit) {
    if (!nearest || hit.distance < nearest->distance) {
        nearest = hit;
    }
}

}  // namespace

PlacedShape PlacedShape::Box(Vec2 centre, Vec2 size) {
    PlacedShape box;
    box.shape.AddBox({0, 0}, size);
    // The outline lies around its own origin, so the pose's position is the box's centre.
    // HitBySweep gives that as the point when a sweep starts in contact.
    box.MoveTo({ToBox2D(centre), b2Rot(0)});
    return box;
}

void PlacedShape::MoveTo(const b2Transform& place) {
    pose = place;
    const std::vector<Piece>& pieces = shape.Pieces();
    // This stands only when there are no pieces. Otherwise the first piece replaces it, as the
    // pose's position may lie outside the outline.
    bounds = Rect::Around(FromBox2D(pose.p), {0, 0});
    pieceBounds.resize(pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i) {
        pieceBounds[i] = BoundsOf(pieces[i].Get(), pose);
        bounds = i == 0 ? pieceBounds[i] : Joined(bounds, pieceBounds[i]);
    }
}

bool PlacedShape::MayMeet(size_t index, const Rect& area, float margin) const {
    return Grown(pieceBounds[index], margin).Overlaps(area);
}

bool PlacedShape::Contains(Vec2 point) const {
    if (!bounds.Contains(point)) {
        return false;
    }
    const std::vector<Piece>& pieces = shape.Pieces();
    for (size_t i = 0; i < pieces.size(); ++i) {
        // Box2D's edges contain no point, so a line never answers true here.
        if (MayMeet(i, {point, point}, RayMargin) &&
            pieces[i].Get().TestPoint(pose, ToBox2D(point))) {
            return true;
        }
    }
    return false;
}

bool PlacedShape::Overlaps(const PlacedShape& other) const {
    if (!bounds.Overlaps(other.bounds)) {
        return false;
    }
    const std::vector<Piece>& ours = shape.Pieces();
    const std::vector<Piece>& theirs = other.shape.Pieces();
    for (size_t i = 0; i < ours.size(); ++i) {
        const Rect& near = pieceBounds[i];
        if (!near.Overlaps(other.bounds)) {
            continue;
        }
        for (size_t k = 0; k < theirs.size(); ++k) {
            if (near.Overlaps(other.pieceBounds[k]) &&
                b2TestOverlap(&ours[i].Get(), 0, &theirs[k].Get(), 0, pose, other.pose)) {
                return true;
            }
        }
    }
    return false;
}

std::optional<Hit> PlacedShape::HitByRay(Vec2 origin, Vec2 direction, float distance) const {
    const Vec2 end = origin + direction * distance;
    if (!bounds.Overlaps({glm::min(origin, end), glm::max(origin, end)})) {
        return std::nullopt;
    }
    // Must come before the pieces are cast, since Box2D reports no hit on a circle or polygon that
    // the ray starts in.
    if (Contains(origin)) {
        return Hit{nullptr, origin, -direction, 0};
    }
    const Rect way{glm::min(origin, end), glm::max(origin, end)};
    std::optional<Hit> nearest;
    const std::vector<Piece>& pieces = shape.Pieces();
    for (size_t i = 0; i < pieces.size(); ++i) {
        b2RayCastOutput result;
        if (MayMeet(i, way, RayMargin) &&
            CastRay(pieces[i], pose, {ToBox2D(origin), ToBox2D(end), 1}, result)) {
            // With distance 10, a fraction of 0.25 is a way of 2.5. This is a true distance only
            // if direction has length 1.
            const float way = result.fraction * distance;
            KeepNearer(nearest, {nullptr, origin + direction * way, FromBox2D(result.normal), way});
        }
    }
    return nearest;
}

std::optional<Hit> PlacedShape::HitBySweep(const PlacedShape& moving, Vec2 direction,
                                           float distance) const {
    const Vec2 way = direction * distance;
    const Rect swept = Joined(moving.bounds, {moving.bounds.min + way, moving.bounds.max + way});
    if (!bounds.Overlaps(swept)) {
        return std::nullopt;
    }
    // Must come first as well, since b2ShapeCast reports no hit for shapes that overlap from the
    // start.
    if (Overlaps(moving)) {
        return Hit{nullptr, FromBox2D(moving.pose.p), -direction, 0};
    }
    std::optional<Hit> nearest;
    // This shape is A and stays still, the moving one is B and travels the whole way, so lambda is
    // the share of it covered at the hit.
    b2ShapeCastInput input{{}, {}, pose, moving.pose, ToBox2D(way)};
    const std::vector<Piece>& pieces = shape.Pieces();
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (!MayMeet(i, swept, SweepMargin)) {
            continue;
        }
        const Piece& piece = pieces[i];
        input.proxyA.Set(&piece.Get(), 0);
        for (const Piece& theirs : moving.shape.Pieces()) {
            input.proxyB.Set(&theirs.Get(), 0);
            if (b2ShapeCastOutput result; b2ShapeCast(&result, &input)) {
                KeepNearer(nearest, {nullptr, FromBox2D(result.point), FromBox2D(result.normal),
                                     result.lambda * distance});
            }
        }
    }
    return nearest;
}

}  // namespace engine

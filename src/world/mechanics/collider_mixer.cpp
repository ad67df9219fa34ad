/*
 * Subtracts one polygon from another by walking the cutter's outline and splicing its corners and
 * crossings into the target's. OnStart stores the target's outline reversed and puts an uncut
 * trigger copy beside it. While the cutter touches that copy, each frame computes the cut afresh
 * from the stored outline, so cuts do not add up. Cut walks the cutter's edges, SpliceCrossings
 * inserts the points where they cross, and DropIfCovered removes target corners that the cutter
 * hides. World space is used for tests, the target's local space for results.
 */
#include "world/mechanics/collider_mixer.h"

#include <algorithm>

#include "engine/physics/polygon_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_info.h"
#include "world/colour/color_manager.h"
#include "world/mechanics/colored_brick.h"

namespace world {
namespace {

// Far along a level, floats are too coarse for the tolerance below.
using Precise = glm::dvec2;

// A point on the segment makes the way through it no longer than the direct way. The tolerance is
// relative: on a segment of length 10, a point on its line may overshoot an end by about 0.000005.
bool LiesBetween(Precise point, Precise from, Precise to) {
    const double direct = glm::distance(from, to);
    const double detour = glm::distance(point, from) + glm::distance(point, to);
    return detour - direct <= 1e-6 * detour;
}

/// The first of `points`, placed by `owner`, that lies outside `area`; 0 when none does.
int FirstOutside(const std::vector<Vec2>& points, const Collider& owner, const Collider& area) {
    const auto found = std::ranges::find_if(
        points, [&](Vec2 point) { return !area.Contains(owner.GetNode().ToWorld(point)); });
    return found == points.end() ? 0 : static_cast<int>(found - points.begin());
}

// `across` is perpendicular to from-to, so each dot product's sign tells a side. For (0,0)-(2,0),
// the points (1,1) and (1,-1) give 2 and -2, whose product -4 counts; a point on the line gives 0
// and does not.
bool AreOnOppositeSides(Vec2 p, Vec2 q, Vec2 from, Vec2 to) {
    const Vec2 across = {from.y - to.y, to.x - from.x};
    return glm::dot(p - from, across) * glm::dot(q - from, across) < -1e-6f;
}

bool CrossesItself(const std::vector<Vec2>& outline) {
    for (size_t i = 0; i + 1 < outline.size(); ++i) {
        // Starts two edges on, because neighbours share a corner. The closing edge still meets
        // edge 0, but their shared corner lies on both lines and yields 0, which is no crossing.
        for (size_t j = i + 2; j < outline.size(); ++j) {
            const Vec2 a = outline[i], b = outline[i + 1];
            const Vec2 c = outline[j], d = outline[(j + 1) % outline.size()];
            if (AreOnOppositeSides(a, b, c, d) && AreOnOppositeSides(c, d, a, b)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

REGISTER_COMPONENT(ColliderMixer);

void ColliderMixer::Describe(TypeInfo<ColliderMixer>& type) {
    type.Field("colliderOther", &ColliderMixer::colliderOther);
    type.Field("FlashColordBrick", &ColliderMixer::FlashColordBrick);
    type.Field("TargetSetLayer", &ColliderMixer::TargetSetLayer);
}

std::optional<Vec2> ColliderMixer::IntersectionPoint(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const Precise first = Precise(b) - Precise(a);
    const Precise second = Precise(d) - Precise(c);
    const auto cross = [](Precise u, Precise v) { return u.x * v.y - u.y * v.x; };
    // Also true of a segment without length, and it keeps the division below from dividing by
    // zero.
    if (cross(first, second) == 0) {
        return std::nullopt;
    }
    // The fraction of a-b at which the lines meet. For (0,0)-(4,0) and (1,-1)-(1,1) it is 2 / 8 =
    // 0.25, which gives the point (1,0).
    const double along = cross(Precise(c) - Precise(a), second) / cross(first, second);
    const Precise point = Precise(a) + first * along;
    if (!LiesBetween(point, a, b) || !LiesBetween(point, c, d)) {
        return std::nullopt;
    }
    return Vec2(point);
}

void ColliderMixer::OnStart() {
    colliderA = GetNode().GetComponent<PolygonCollider>();
    // Reversed because the edge of a notch runs against the outline around it. With both polygons
    // wound alike, the cutter's corners can then be inserted in their own order.
    pointsB.assign(colliderOther->Points().rbegin(), colliderOther->Points().rend());

    const Node& target = colliderOther->GetNode();
    Node& copy = The<Scenes>().CreateNode("Uncut");
    // A sibling with the same local transform covers the target exactly and follows their parent.
    // The transform is copied once, so the target must not move on its own afterwards.
    copy.SetParent(target.Parent());
    copy.SetLocalPosition(target.LocalPosition());
    copy.SetLocalRotation(target.LocalRotation());
    copy.SetLocalScale(target.LocalScale());
    copy.SetLayer(ColorManager::GROUNDLAYERINDEX);
    colliderBcopy = copy.AddComponent<PolygonCollider>();
    colliderBcopy->IsTrigger = true;
    colliderBcopy->SetPoints(pointsB);

    GetNode().GetComponent<RigidBody>()->Kind = BodyType::Kinematic;
}

void ColliderMixer::OnFrame() {
    // A start that failed has been reported once, and that is enough.
    if (!colliderBcopy) {
        return;
    }
    if (!colliderA->IsTouching(*colliderBcopy)) {
        if (TargetSetLayer) {
            colliderOther->GetNode().SetTag("Untagged");
        }
        return;
    }
    std::optional<std::vector<Vec2>> outline = Cut();
    // A cut that fails leaves the target's present outline and tag as they are.
    if (!outline) {
        return;
    }
    colliderOther->SetPoints(std::move(*outline));
    if (TargetSetLayer) {
        colliderOther->GetNode().SetTag(std::string(ColoredPlatform::BrickTag));
    }
    if (FlashColordBrick) {
        // Called on each frame with a successful cut; ColoredBrick::Flash itself ignores all calls
        // but the first.
        FlashColordBrick->Flash();
    }
}

std::optional<std::vector<Vec2>> ColliderMixer::Cut() const {
    const std::vector<Vec2>& pointsA = colliderA->Points();
    const int count = static_cast<int>(pointsA.size());
    // Starting at a corner outside the target means that the walk meets an entry before its exit,
    // where such a corner exists.
    const int first = FirstOutside(pointsA, *colliderA, *colliderBcopy);
    Splice splice{.setPoints = pointsB};
    for (int i = first; i < first + count; ++i) {
        const Vec2 from = GetNode().ToWorld(pointsA[i % count]);
        const Vec2 to = GetNode().ToWorld(pointsA[(i + 1) % count]);
        const bool endsInside = colliderBcopy->Contains(to);
        // Comes before the splice, so that on entry the corner just reached is already in `inside`
        // and goes in with the crossing.
        if (endsInside) {
            splice.inside.push_back(colliderOther->GetNode().ToLocal(to));
        }
        if (endsInside != colliderBcopy->Contains(from) && !SpliceCrossings(splice, from, to)) {
            return std::nullopt;
        }
    }
    if (splice.isOpen || CrossesItself(splice.setPoints)) {
        return std::nullopt;
    }
    return std::move(splice.setPoints);
}

bool ColliderMixer::SpliceCrossings(Splice& splice, Vec2 from, Vec2 to) const {
    // Starts at a target corner that the cutter does not cover, if there is one. Edge numbers may
    // therefore run past the end, and TargetCorner wraps them.
    const int first = FirstOutside(pointsB, *colliderBcopy, *colliderA);
    for (int edge = first; edge < first + std::ssize(pointsB); ++edge) {
        const std::optional<Vec2> crossing =
            IntersectionPoint(from, to, TargetCorner(edge), TargetCorner(edge + 1));
        if (!crossing) {
            continue;
        }
        DropIfCovered(splice, edge);
        // Just behind the edge's first corner. Take the target (0,2), (4,2), (4,0), (0,0) and a
        // cutter that goes in at (1,2) and out at (2,2). Entry inserts (1,2), (1,1) at index 1 and
        // makes the shift 2; exit inserts (2,1), (2,2) at index 3.
        const int index = edge + 1 + splice.shift;
        if (index < 0 || index > std::ssize(splice.setPoints)) {
            return false;
        }
        std::vector<Vec2> run = std::exchange(splice.inside, {});
        // On entry the crossing precedes the corners inside, on exit it follows them.
        run.insert(splice.isOpen ? run.end() : run.begin(),
                   colliderOther->GetNode().ToLocal(*crossing));
        splice.setPoints.insert(splice.setPoints.begin() + index, run.begin(), run.end());
        splice.shift += static_cast<int>(run.size());
        DropIfCovered(splice, edge + 1);
        splice.isOpen = !splice.isOpen;
    }
    return true;
}

void ColliderMixer::DropIfCovered(Splice& splice, int corner) const {
    // Searched by value, so a corner that was dropped earlier is not found and does not change the
    // shift again.
    const auto kept = std::ranges::find(splice.setPoints, pointsB[corner % pointsB.size()]);
    if (kept != splice.setPoints.end() && colliderA->Contains(TargetCorner(corner))) {
        splice.setPoints.erase(kept);
        // A corner that is counted past the end stood at the front, and so moves the rest twice.
        splice.shift -= corner < std::ssize(pointsB) ? 1 : 2;
    }
}

Vec2 ColliderMixer::TargetCorner(int corner) const {
    return colliderOther->GetNode().ToWorld(pointsB[corner % pointsB.size()]);
}

}  // namespace world

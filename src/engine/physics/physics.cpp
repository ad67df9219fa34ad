/*
 * Answers casts and overlap questions by running a test over the colliders that Simulation reports
 * for the given layers, and drives the simulation from the service phases. The geometry is left to
 * PlacedShape, which returns hits without a collider, so the owner is filled in here. Casts first
 * pass their direction and length through Way, which turns unusable input into no way at all. Hits
 * are sorted by distance, while overlaps keep the order of the pass.
 */
#include "engine/physics/physics.h"

#include "engine/physics/simulation.h"

namespace engine {
namespace {

/// Longer casts would lose too much precision.
constexpr float LongestCast = 1e4f;

template <typename Cast>
std::vector<Hit> HitsOf(Simulation& simulation, LayerMask layers, Cast&& cast) {
    std::vector<Hit> hits;
    simulation.ForEachPresent(layers, [&](const ColliderProxy& collider) {
        if (std::optional<Hit> hit = cast(collider.Placed())) {
            hit->collider = collider.Owner();
            hits.push_back(*hit);
        }
    });
    // The sort is stable, so that hits at the same distance, such as several at 0, stay in the
    // order of the pass.
    std::ranges::stable_sort(hits, {}, &Hit::distance);
    return hits;
}

template <typename Test>
std::vector<Ref<Collider>> CollidersThat(Simulation& simulation, LayerMask layers, Test&& test) {
    std::vector<Ref<Collider>> found;
    simulation.ForEachPresent(layers, [&](const ColliderProxy& collider) {
        if (test(collider.Placed())) {
            found.emplace_back(collider.Owner());
        }
    });
    return found;
}

/// A cast's way, in numbers that Box2D can take. What is no way at all has distance 0.
struct Way {
    // A NaN or negative length fails the test for length > 0 and becomes 0, and Unlimited is cut
    // to 10000. The distance is worked out from direction, so direction must stay declared first.
    Way(Vec2 towards, float length)
        : direction(Normalized(UsableOrZero(towards))),
          distance(length > 0 && direction != Vec2(0) ? std::min(length, LongestCast) : 0) {}

    Vec2 direction;
    float distance;
};

}  // namespace

Physics::Physics() : simulation(std::make_unique<Simulation>(The<Project>().Section("physics"))) {}

// Defined here, where Simulation is a complete type, as the unique_ptr needs that to delete it.
Physics::~Physics() = default;

Vec2 Physics::Gravity() const {
    return simulation->Gravity();
}

std::vector<Hit> Physics::RayCast(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
    // One origin gives exactly one list, so front() is valid even when the origin is unusable.
    return std::move(RayCasts(std::span(&origin, 1), direction, distance, layers).front());
}

std::vector<std::vector<Hit>> Physics::RayCasts(std::span<const Vec2> origins, Vec2 direction,
                                                float distance, LayerMask layers) {
    const Way way(direction, distance);
    // Encloses all usable rays: origins (0, 0) and (3, 0) cast down by 2 give (0, -2) to (3, 0). A
    // collider outside it is skipped for the whole row.
    std::optional<Rect> reach;
    for (const Vec2 origin : origins) {
        if (IsUsable(origin)) {
            const Vec2 end = origin + way.direction * way.distance;
            const Rect ray{glm::min(origin, end), glm::max(origin, end)};
            reach = reach ? Joined(*reach, ray) : ray;
        }
    }
    // An unusable origin keeps an empty list, so that hits[i] still belongs to origins[i].
    std::vector<std::vector<Hit>> hits(origins.size());
    if (!reach) {
        return hits;
    }
    simulation->ForEachPresent(layers, [&](const ColliderProxy& collider) {
        if (!collider.Placed().Bounds().Overlaps(*reach)) {
            return;
        }
        for (size_t i = 0; i < origins.size(); ++i) {
            std::optional<Hit> hit =
                IsUsable(origins[i])
                    ? collider.Placed().HitByRay(origins[i], way.direction, way.distance)
                    : std::nullopt;
            if (hit) {
                hit->collider = collider.Owner();
                hits[i].push_back(*hit);
            }
        }
    });
    for (std::vector<Hit>& ofRay : hits) {
        std::ranges::stable_sort(ofRay, {}, &Hit::distance);
    }
    return hits;
}

std::vector<Hit> Physics::BoxCast(Vec2 centre, Vec2 size, Vec2 direction, float distance,
                                  LayerMask layers) {
    if (!IsUsable(centre)) {
        return {};
    }
    const PlacedShape box = PlacedShape::Box(centre, size);
    const Way way(direction, distance);
    // The collider is the shape at rest here, and the box is the one that moves.
    return HitsOf(*simulation, layers, [&](const PlacedShape& shape) {
        return shape.HitBySweep(box, way.direction, way.distance);
    });
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vec2 centre, Vec2 size, LayerMask layers) {
    if (!IsUsable(centre)) {
        return {};
    }
    const PlacedShape box = PlacedShape::Box(centre, size);
    return CollidersThat(*simulation, layers,
                         [&](const PlacedShape& shape) { return shape.Overlaps(box); });
}

std::vector<Ref<Collider>> Physics::OverlapPoint(Vec2 point, LayerMask layers) {
    return CollidersThat(*simulation, layers,
                         [&](const PlacedShape& shape) { return shape.Contains(point); });
}

void Physics::OnPhase(Phase phase) {
    if (phase == Phase::BeforePhysicsStep) {
        // Ground that moved during the frame takes its riders along before they probe for it.
        simulation->CatchUp();
    } else if (phase == Phase::Solver) {
        simulation->Step();
    }
}

}  // namespace engine

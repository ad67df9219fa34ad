/*
 * Gathers what touches after a step into one list sorted by Key(): solid contacts come from Box2D,
 * trigger overlaps from a sweep along x. Contacts between the pieces of two colliders become one
 * Touch, whose points lie side by side in a shared array. Finder and PointsOf() rely on that order
 * and layout.
 */
#include "engine/physics/touch_list.h"

#include "engine/physics/collider_proxy.h"
#include "engine/physics/overlap_memo.h"

namespace engine {
namespace {

// Puts the lower serial first, so that 7 with 3 and 3 with 7 both give {3, 7}, and a pair is found
// again in the next list.
Touch Between(const ColliderProxy& a, const ColliderProxy& b, bool isTrigger) {
    if (a.Serial() > b.Serial()) {
        return Between(b, a, isTrigger);
    }
    return {{a.Serial(), b.Serial()}, isTrigger, a.Owner(), b.Owner()};
}

bool IsTrigger(const ColliderProxy* proxy) {
    return proxy->Owner()->IsTrigger;
}

bool AreOneThing(ColliderProxy& a, ColliderProxy& b) {
    // Two colliders without a body both have null there, which must not make them one thing.
    return &a.Owner()->GetNode() == &b.Owner()->GetNode() || (a.Body() && a.Body() == b.Body());
}

}  // namespace

void TouchList::Gather(b2World& world, std::vector<ColliderProxy*>& present,
                       const ContactRules& rules, OverlapMemo& memo) {
    touches.clear();
    points.clear();
    AddContacts(world);
    if (std::ranges::any_of(present, IsTrigger)) {
        // The contacts come in order already; only the overlaps need sorting in among them.
        const auto contacts = static_cast<ptrdiff_t>(touches.size());
        AddOverlaps(present, rules, memo);
        const auto overlaps = touches.begin() + contacts;
        std::ranges::sort(overlaps, touches.end(), {}, &Touch::Key);
        std::ranges::inplace_merge(touches, overlaps, {}, &Touch::Key);
    }
}

// `next` only moves forward. In a list of 2, 5 and 9, asking for 7 leaves it at 9, and a later
// question about 5 would be answered with no.
bool TouchList::Finder::Has(const Touch& touch) {
    while (next != touches.end() && next->Key() < touch.Key()) {
        ++next;
    }
    return next != touches.end() && next->Key() == touch.Key();
}

std::span<const ContactPoint> TouchList::PointsOf(const Touch& touch) const {
    return std::span(points).subspan(touch.firstPoint, touch.pointCount);
}

void TouchList::AddContacts(b2World& world) {
    struct Found {
        std::pair<uint32_t, uint32_t> serials;
        b2Contact* contact;
    };
    std::vector<Found> found;
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        if (contact->IsTouching()) {
            found.push_back({std::minmax({FixtureSet::OwnerOf(*contact->GetFixtureA()).Serial(),
                                          FixtureSet::OwnerOf(*contact->GetFixtureB()).Serial()}),
                             contact});
        }
    }
    // Brings together the contacts between the pieces of one pair.
    std::ranges::stable_sort(found, {}, &Found::serials);
    // The contacts of a pair now follow each other, so a change of serials starts a new Touch, and
    // its point count grows with each further contact.
    for (const auto& [serials, contact] : found) {
        const ColliderProxy& a = FixtureSet::OwnerOf(*contact->GetFixtureA());
        if (touches.empty() || touches.back().serials != serials) {
            touches.push_back(Between(a, FixtureSet::OwnerOf(*contact->GetFixtureB()), false));
            touches.back().firstPoint = points.size();
        }
        // Which collider is A may differ between the contacts of one pair, so each contact is
        // turned round by itself.
        AddPoints(*contact, a.Serial() == serials.first);
        touches.back().pointCount = points.size() - touches.back().firstPoint;
    }
}

void TouchList::AddPoints(const b2Contact& contact, bool firstIsA) {
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    // Box2D's normal points from A to B. After this it points from the second collider to the
    // first.
    const Vec2 normal = FromBox2D(firstIsA ? -manifold.normal : manifold.normal);
    for (int i = 0; i < contact.GetManifold()->pointCount; ++i) {
        points.push_back({FromBox2D(manifold.points[i]), normal});
    }
}

void TouchList::AddOverlaps(std::vector<ColliderProxy*>& present, const ContactRules& rules,
                            OverlapMemo& memo) {
    // Box2D's sensors only notice dynamic bodies, so this is a sweep of our own, from the left.
    const auto left = [](const ColliderProxy* proxy) { return proxy->Placed().Bounds().min.x; };
    std::ranges::sort(present, {}, left);
    for (size_t i = 0; i < present.size(); ++i) {
        ColliderProxy& a = *present[i];
        const float right = a.Placed().Bounds().max.x;
        // Sorted by left edge, the first collider that starts beyond `right` ends the walk, as all
        // later ones do too. If `a` spans 0 to 4 and others start at 1, 4 and 5, the first two are
        // tested.
        for (size_t k = i + 1; k < present.size() && left(present[k]) <= right; ++k) {
            ColliderProxy& b = *present[k];
            // Cheapest first: most pairs that the sweep finds lie apart in height.
            if ((IsTrigger(&a) || IsTrigger(&b)) &&
                a.Placed().Bounds().Overlaps(b.Placed().Bounds()) && rules.Meet(a, b) &&
                !AreOneThing(a, b) && memo.Overlap(a, b)) {
                // Trigger touches have no points: their count stays 0.
                touches.push_back(Between(a, b, true));
            }
        }
    }
}

}  // namespace engine

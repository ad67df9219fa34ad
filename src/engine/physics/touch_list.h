#pragma once

#include <vector>

#include "engine/physics/collision.h"
#include "engine/physics/contact_rules.h"

namespace engine {

class OverlapMemo;

/// Two colliders that are in contact, or overlap while one is a trigger.
struct Touch {
    /// The pair's serial numbers, the lower first.
    std::pair<uint32_t, uint32_t> serials;
    bool isTrigger = false;
    Ref<Collider> first;
    Ref<Collider> second;
    /// The part of the list's points that is this pair's.
    size_t firstPoint = 0;
    size_t pointCount = 0;

    auto Key() const { return std::tie(serials, isTrigger); }
};

/// All that touches after one step. Events come of comparing two such lists, not from Box2D's
/// contacts, which begin and end with every change of a piece.
class TouchList {
public:
    /// `present` are the colliders that take part, in any order.
    void Gather(b2World& world, std::vector<ColliderProxy*>& present, const ContactRules& rules,
                OverlapMemo& memo);

    /// Ordered by Key().
    const std::vector<Touch>& Touches() const { return touches; }
    /// Whether the list holds a touch, found in one walk along the list, for touches asked about in
    /// order of Key().
    class Finder {
    public:
        explicit Finder(const TouchList& list) : touches(list.touches), next(touches.begin()) {}
        bool Has(const Touch& touch);

    private:
        const std::vector<Touch>& touches;
        std::vector<Touch>::const_iterator next;
    };

    /// As the first collider sees them.
    std::span<const ContactPoint> PointsOf(const Touch& touch) const;

private:
    void AddContacts(b2World& world);
    void AddOverlaps(std::vector<ColliderProxy*>& present, const ContactRules& rules,
                     OverlapMemo& memo);
    void AddPoints(const b2Contact& contact, bool firstIsA);

    std::vector<Touch> touches;
    std::vector<ContactPoint> points;
};

}  // namespace engine

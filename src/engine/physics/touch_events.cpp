/*
 * Turns the difference between two touch lists into callbacks: a touch only in the older list
 * ends, one only in the newer begins, and one in both lasts. Both colliders of a touch are told,
 * each through the components of its own node and then those of its body's node, where that is
 * another. Callbacks may destroy either collider, so the touch's Refs are tested again along the
 * way.
 */
#include "engine/physics/touch_events.h"

#include "engine/core/errors.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

/// The two callbacks for one stage of a touch.
struct Stage {
    void (Component::*trigger)(Collider&);
    void (Component::*collision)(const Collision&);
};

constexpr Stage Enter{&Component::OnTriggerEnter, &Component::OnCollisionEnter};
constexpr Stage Stay{&Component::OnTriggerStay, &Component::OnCollisionStay};
constexpr Stage Exit{&Component::OnTriggerExit, &Component::OnCollisionExit};

void TellNode(Node& node, const Stage& stage, const Touch& touch, const Collision& collision) {
    // By index, since a callback may add components.
    for (int i = 0; i < node.ComponentCount() && touch.first && touch.second; ++i) {
        Component& component = node.ComponentAt(i);
        if (!component.IsRunning()) {
            continue;
        }
        Guarded(&component, [&] {
            if (touch.isTrigger) {
                (component.*stage.trigger)(collision.other);
            } else {
                (component.*stage.collision)(collision);
            }
        });
    }
}

void TellSide(const Stage& stage, const Touch& touch, const Collision& collision) {
    Node& node = collision.own.GetNode();
    // Fetched before any callback runs, since `collision.own` may be gone after the first round.
    const Ref<RigidBody> body = collision.own.Body();
    TellNode(node, stage, touch, collision);
    // With the body on the collider's own node, a second round would tell the same components
    // twice.
    if (body && &body->GetNode() != &node) {
        TellNode(body->GetNode(), stage, touch, collision);
    }
}

void Tell(const Stage& stage, const Touch& touch, std::span<const ContactPoint> forFirst = {},
          std::span<const ContactPoint> forSecond = {}) {
    if (touch.first && touch.second) {
        TellSide(stage, touch, {*touch.first, *touch.second, forFirst});
    }
    // Tested anew, since the first side's callbacks may have ended either collider.
    if (touch.first && touch.second) {
        TellSide(stage, touch, {*touch.second, *touch.first, forSecond});
    }
}

}  // namespace

void ReportTouches(const TouchList& before, const TouchList& now) {
    // Both lists are in order, so each is looked up in one walk along the other.
    TouchList::Finder inNow(now);
    for (const Touch& touch : before.Touches()) {
        if (!inNow.Has(touch)) {
            // No points are passed, so an Exit callback gets an empty span.
            Tell(Exit, touch);
        }
    }
    TouchList::Finder inBefore(before);
    std::vector<ContactPoint> reversed;
    for (const Touch& touch : now.Touches()) {
        reversed.clear();
        for (const ContactPoint& contact : now.PointsOf(touch)) {
            reversed.push_back({contact.point, -contact.normal});
        }
        Tell(inBefore.Has(touch) ? Stay : Enter, touch, now.PointsOf(touch), reversed);
    }
}

// The touch stays in the list, but Tell() passes over it in the next report if the collider is
// gone by then.
void ReportEndOf(const Collider& collider, const TouchList& now) {
    for (const Touch& touch : now.Touches()) {
        if (touch.first == &collider || touch.second == &collider) {
            Tell(Exit, touch);
        }
    }
}

}  // namespace engine

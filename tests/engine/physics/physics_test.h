/*
 * Gives the physics tests a loaded app to work on and a component that turns touch callbacks into
 * text. A test attaches a Feeler with FeelerOn, lets the app run, and compares Take() with one
 * expected string, so the order of the touches is checked along with the touches themselves.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/prelude.h"
#include "support/engine/test_app.h"

namespace engine {

/// Writes down the touches that begin and end at its node, and runs a test's hooks.
class Feeler final : public Component {
public:
    void OnPhysicsStep() override { inStep(); }
    void OnFrame() override { inFrame(); }
    void OnTriggerEnter(Collider& other) override {
        // Noted before the hook runs, so whatever onEnter sets off is written after this entry.
        Note("enter", other);
        onEnter(other);
    }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnCollisionEnter(const Collision& collision) override { Note("hit", collision.other); }
    void OnCollisionStay(const Collision& collision) override {
        // Replaces the old list, so contacts holds those of the latest stay alone and keeps them
        // after the touch ends.
        contacts.assign(collision.contacts.begin(), collision.contacts.end());
    }
    void OnCollisionExit(const Collision& collision) override { Note("part", collision.other); }

    /// The notes since the last call, with commas between them.
    std::string Take() { return std::exchange(notes, {}); }

    std::vector<ContactPoint> contacts;
    std::function<void()> inStep = [] {};
    std::function<void()> inFrame = [] {};
    std::function<void(Collider&)> onEnter = [](Collider&) {};

private:
    void Note(const std::string& what, const Collider& other) {
        // Two touches read as "enter A, exit A".
        notes += (notes.empty() ? "" : ", ") + what + " " + other.GetNode().Name();
    }

    std::string notes;
};

class PhysicsTest : public testing::Test {
protected:
    Feeler& FeelerOn(std::string_view path) { return app.NodeAt(path)->AddComponent<Feeler>(); }
    Vec2 PositionOf(std::string_view path) { return app.NodeAt(path)->Position(); }

    support::TestApp app;
};

MATCHER_P3(IsNear, x, y, margin, "") {
    *result_listener << "it is " << arg.x << ", " << arg.y;
    // A NaN coordinate fails both comparisons, so it never counts as near.
    return std::abs(arg.x - x) <= margin && std::abs(arg.y - y) <= margin;
}

}  // namespace engine

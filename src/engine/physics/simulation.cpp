#include "engine/physics/simulation.h"

#include "engine/core/time.h"
#include "engine/physics/moving_ground.h"
#include "engine/physics/touch_events.h"
#include "engine/scene/scenes.h"
#include "engine/scene/value.h"

namespace engine {
namespace {

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;

Vec2 ReadGravity(const Data* gravity) {
    return gravity ? UsableOrZero(Read<Vec2>(*gravity)) : Vec2(0);
}

}  // namespace

Simulation::Simulation(const Data& settings)
    : rules(settings.Find("apart")),
      world(ToBox2D(ReadGravity(settings.Find("gravity")))),
      bodyLookup(The<Scenes>()) {
    world.SetContactFilter(&rules);
    world.SetContactListener(&rules);
    // A sleeping body would not notice that its ground was moved or reshaped.
    world.SetAllowSleeping(false);
    const b2BodyDef flag;
    newContactsFlag = world.CreateBody(&flag);
}

void Simulation::Add(RigidBody& body) {
    bodies.push_back(std::make_unique<BodyProxy>(body, world));
}

void Simulation::Add(Collider& collider) {
    colliders.push_back(std::make_unique<ColliderProxy>(collider, nextSerial++, bodyLookup));
}

void Simulation::ReportEndOf(const Collider& collider) const {
    engine::ReportEndOf(collider, touches);
}

void Simulation::CatchUp() {
    const auto isOrphan = [](const auto& proxy) { return proxy->Owner() == nullptr; };
    std::erase_if(colliders, isOrphan);
    for (const auto& body : bodies) {
        if (!isOrphan(body)) {
            body->Sync();
        }
    }
    reach.Measure(bodies);
    std::vector<ColliderProxy*> moved;
    bool changedLayers = false;
    for (const auto& collider : colliders) {
        changedLayers |= collider->Sync(world, rules, reach);
        if (collider->TakeMotion()) {
            moved.push_back(collider.get());
        }
    }
    // A body may have gained fixtures, or new ones, just now.
    reach.Measure(bodies);
    for (const auto& collider : colliders) {
        if (collider->IsBehind()) {
            changedLayers |= collider->Sync(world, rules, reach);
        }
    }
    // Only now have the colliders left the bodies that ended.
    std::erase_if(bodies, isOrphan);
    if (changedLayers) {
        RefilterMovingBodies();
    }
    CarryAndPushBodies(moved, world, rules, reach);
}

void Simulation::RefilterMovingBodies() {
    // Every contact, and every pair that may become one, has a dynamic body in it. Refiltering
    // theirs alone spares the broad phase a search around each of the many pieces that changed.
    for (const auto& body : bodies) {
        b2Body& solved = body->Body();
        if (solved.GetType() == b2_dynamicBody) {
            for (b2Fixture* fixture = solved.GetFixtureList(); fixture;
                 fixture = fixture->GetNext()) {
                fixture->Refilter();
            }
        }
    }
    newContactsFlag->SetTransform(b2Vec2_zero, 0);
}

void Simulation::Step() {
    CatchUp();
    for (const auto& body : bodies) {
        body->BeforeStep();
    }
    world.Step(Time::StepLength, VelocityIterations, PositionIterations);
    for (const auto& body : bodies) {
        body->AfterStep();
    }
    ReportTouches();
}

void Simulation::ReportTouches() {
    std::vector<ColliderProxy*> present;
    present.reserve(colliders.size());
    ForEachPresent(LayerMask::All(), [&](ColliderProxy& collider) {
        present.push_back(&collider);
        // The solver has dealt with what a kinematic body's velocity did to others.
        if (collider.Body()) {
            collider.TakeMotion();
        }
    });
    std::swap(touches, touchesBefore);
    touches.Gather(world, present, rules, overlaps);
    overlaps.Sweep();
    engine::ReportTouches(touchesBefore, touches);
}

}  // namespace engine

#include "engine/physics/fixture_set.h"

#include "engine/physics/body_proxy.h"

namespace engine {

FixtureSet::FixtureSet(ColliderProxy& owner, b2World& world, const Setup& setup, int layer)
    : owner(owner), setup(setup), layer(layer) {
    const b2BodyDef ground;
    body = setup.holder ? &setup.holder->Body() : world.CreateBody(&ground);
}

FixtureSet::~FixtureSet() {
    if (setup.holder) {
        Truncate(0);
        setup.holder->NoteShapeChange();
    } else {
        body->GetWorld()->DestroyBody(body);
    }
}

ColliderProxy& FixtureSet::OwnerOf(b2Fixture& fixture) {
    return *reinterpret_cast<ColliderProxy*>(fixture.GetUserData().pointer);
}

void FixtureSet::SetShape(const PlacedShape& placed) {
    // Changing fixtures in place keeps their contacts, and takes half the time of making new ones.
    const std::vector<Piece>& pieces = placed.shape.Pieces();
    size_t kept = 0;
    while (kept < std::min(pieces.size(), fixtures.size()) && Overwrite(kept, pieces[kept])) {
        ++kept;
    }
    Truncate(kept);
    // Setting the transform is also what tells the broad phase of the new outlines.
    if (setup.holder) {
        body->SetTransform(b2Vec2(body->GetPosition()), body->GetAngle());
        setup.holder->NoteShapeChange();
    } else {
        MoveTo(placed.Pose());
    }
    for (size_t i = kept; i < pieces.size(); ++i) {
        Add(pieces[i]);
    }
}

bool FixtureSet::SetLayer(int newLayer) {
    return std::exchange(layer, newLayer) != newLayer;
}

void FixtureSet::MoveTo(const b2Transform& pose) {
    if (!setup.holder) {
        body->SetTransform(pose.p, pose.q.GetAngle());
    }
}

bool FixtureSet::Overwrite(size_t index, const Piece& piece) {
    b2Shape& target = *fixtures[index]->GetShape();
    if (target.GetType() != piece.Get().GetType()) {
        return false;
    }
    std::visit([&]<typename Form>(const Form& form) { static_cast<Form&>(target) = form; },
               piece.form);
    return true;
}

void FixtureSet::Add(const Piece& piece) {
    b2FixtureDef definition;
    definition.shape = &piece.Get();
    definition.friction = setup.friction;
    definition.restitution = setup.bounce;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&owner);
    fixtures.push_back(body->CreateFixture(&definition));
}

void FixtureSet::Truncate(size_t count) {
    for (; fixtures.size() > count; fixtures.pop_back()) {
        body->DestroyFixture(fixtures.back());
    }
}

}  // namespace engine

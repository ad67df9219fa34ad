/*
 * Keeps the pieces of a placed shape as Box2D fixtures. With a holder they sit on its body and
 * follow it; without one they are spread over static bodies in groups. SetShape rewrites fixtures
 * in place as far as it can and rebuilds the rest. If the number of pieces stays the same,
 * PlaceGroups moves just the groups that need it, and leaves those out of reach marked stale for a
 * later call. All this rests on fixture i belonging to group i / GroupSize, so fixtures are added
 * and removed only at the end.
 */
#include "engine/physics/fixture_set.h"

#include "engine/physics/body_proxy.h"
#include "engine/physics/body_reach.h"

namespace engine {
namespace {

bool SamePose(const b2Transform& a, const b2Transform& b) {
    return a.p == b.p && a.q.s == b.q.s && a.q.c == b.q.c;
}

bool SameForm(const b2CircleShape& a, const b2CircleShape& b) {
    return a.m_radius == b.m_radius && a.m_p == b.m_p;
}

bool SameForm(const b2PolygonShape& a, const b2PolygonShape& b) {
    if (a.m_radius != b.m_radius || a.m_count != b.m_count || !(a.m_centroid == b.m_centroid)) {
        return false;
    }
    for (int i = 0; i < a.m_count; ++i) {
        if (!(a.m_vertices[i] == b.m_vertices[i]) || !(a.m_normals[i] == b.m_normals[i])) {
            return false;
        }
    }
    return true;
}

bool SameForm(const b2EdgeShape& a, const b2EdgeShape& b) {
    return a.m_radius == b.m_radius && a.m_vertex0 == b.m_vertex0 && a.m_vertex1 == b.m_vertex1 &&
           a.m_vertex2 == b.m_vertex2 && a.m_vertex3 == b.m_vertex3 && a.m_oneSided == b.m_oneSided;
}

}  // namespace

FixtureSet::FixtureSet(ColliderProxy& owner, b2World& world, const Setup& setup, int layer)
    : owner(owner), world(world), setup(setup), layer(layer) {
    const b2BodyDef ground;
    body = setup.holder ? &setup.holder->Body() : world.CreateBody(&ground);
    // With a holder, groups stays empty, so the loops over groups do nothing and PlaceGroups
    // returns true. Without one, the first group exists from the start, and Add relies on its body
    // and bounds.
    if (!setup.holder) {
        groups.push_back(body);
        groupBounds.emplace_back();
        groupIsStale.push_back(false);
    }
}

FixtureSet::~FixtureSet() {
    // The holder's body is not ours, so only our own fixtures leave it. Destroying a group's body
    // takes its fixtures along.
    if (setup.holder) {
        Truncate(0);
        setup.holder->NoteShapeChange();
    } else {
        for (b2Body* group : groups) {
            world.DestroyBody(group);
        }
    }
}

// Reads back the pointer that Add stored, so it holds only for fixtures made there.
ColliderProxy& FixtureSet::OwnerOf(b2Fixture& fixture) {
    return *reinterpret_cast<ColliderProxy*>(fixture.GetUserData().pointer);
}

bool FixtureSet::SetShape(const PlacedShape& placed, const BodyReach* reach) {
    // Changing fixtures in place keeps their contacts, and takes half the time of making new ones.
    const std::vector<Piece>& pieces = placed.shape.Pieces();
    // Counts the leading pieces that fit in place. Of 20 pieces, a change in piece 17 marks group
    // 17 / 8 = 2 as stale.
    size_t kept = 0;
    for (; kept < std::min(pieces.size(), fixtures.size()); ++kept) {
        const Written written = Overwrite(kept, pieces[kept]);
        if (written == Written::Impossible) {
            break;
        }
        if (written == Written::Changed && !setup.holder) {
            groupIsStale[kept / GroupSize] = true;
        }
    }
    if (!setup.holder && kept == pieces.size() && kept == fixtures.size()) {
        return PlaceGroups(placed.Pose(), reach);
    }
    Truncate(kept);
    // Setting the transform is also what tells the broad phase of the new outlines.
    if (setup.holder) {
        body->SetTransform(b2Vec2(body->GetPosition()), body->GetAngle());
        setup.holder->NoteShapeChange();
    } else {
        // The bodies must be in place before Add runs, since a new fixture enters the broad phase
        // at its body's transform.
        for (size_t group = 0; group < groups.size(); ++group) {
            groups[group]->SetTransform(placed.Pose().p, placed.Pose().q.GetAngle());
        }
    }
    for (size_t i = kept; i < pieces.size(); ++i) {
        Add(pieces[i]);
    }
    for (size_t group = 0; group < groups.size(); ++group) {
        groupBounds[group] = GroupBounds(group, placed.Pose());
        groupIsStale[group] = false;
    }
    return true;
}

bool FixtureSet::PlaceGroups(const b2Transform& pose, const BodyReach* reach) {
    // A long outline, such as a water's surface, changes all along it, but only the few groups
    // near a body need the broad phase's search that moving them costs.
    bool placedAll = true;
    for (size_t group = 0; group < groups.size(); ++group) {
        if (!groupIsStale[group] && SamePose(groups[group]->GetTransform(), pose)) {
            continue;
        }
        const Rect bounds = GroupBounds(group, pose);
        // Old and new bounds count together, so that a body resting on ground that moves away is
        // reached too. Without a reach, nothing is put off. A group that waits keeps its old
        // groupBounds, as that is where the solver still has it.
        if (reach && !reach->Meets(Joined(groupBounds[group], bounds))) {
            groupIsStale[group] = true;
            placedAll = false;
            continue;
        }
        groups[group]->SetTransform(pose.p, pose.q.GetAngle());
        groupBounds[group] = bounds;
        groupIsStale[group] = false;
    }
    return placedAll;
}

bool FixtureSet::SetLayer(int newLayer) {
    return std::exchange(layer, newLayer) != newLayer;
}

bool FixtureSet::MoveTo(const b2Transform& pose, const BodyReach* reach) {
    return PlaceGroups(pose, reach);
}

Rect FixtureSet::SolverBounds() const {
    Rect bounds = groupBounds.empty() ? Rect{} : groupBounds.front();
    for (const Rect& ofGroup : groupBounds) {
        bounds = Joined(bounds, ofGroup);
    }
    return bounds;
}

FixtureSet::Written FixtureSet::Overwrite(size_t index, const Piece& piece) {
    b2Shape& target = *fixtures[index]->GetShape();
    // The static_cast below relies on this match of types.
    if (target.GetType() != piece.Get().GetType()) {
        return Written::Impossible;
    }
    return std::visit(
        [&]<typename Form>(const Form& form) {
            Form& old = static_cast<Form&>(target);
            if (SameForm(old, form)) {
                return Written::Same;
            }
            old = form;
            return Written::Changed;
        },
        piece.form);
}

void FixtureSet::Add(const Piece& piece) {
    b2FixtureDef definition;
    definition.shape = &piece.Get();
    definition.friction = setup.friction;
    definition.restitution = setup.bounce;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&owner);
    b2Body* holder = body;
    if (!setup.holder) {
        // With 8 fixtures present, 8 / 8 = 1 asks for the second group. Groups emptied by Truncate
        // are still there and are filled again before a new one is made.
        const size_t group = fixtures.size() / GroupSize;
        if (group == groups.size()) {
            const b2BodyDef ground;
            groups.push_back(world.CreateBody(&ground));
            groups.back()->SetTransform(body->GetPosition(), body->GetAngle());
            // Only fills the slot: SetShape works out the bounds of all groups once the pieces are
            // added.
            groupBounds.push_back(groupBounds.front());
            groupIsStale.push_back(false);
        }
        holder = groups[group];
    }
    fixtures.push_back(holder->CreateFixture(&definition));
}

void FixtureSet::Truncate(size_t count) {
    for (; fixtures.size() > count; fixtures.pop_back()) {
        fixtures.back()->GetBody()->DestroyFixture(fixtures.back());
    }
}

Rect FixtureSet::GroupBounds(size_t group, const b2Transform& pose) const {
    const size_t first = group * GroupSize;
    const size_t end = std::min(fixtures.size(), first + GroupSize);
    // This is what a group without fixtures gets: an area of no size at the pose.
    Rect bounds = Rect::Around(FromBox2D(pose.p), {0, 0});
    for (size_t i = first; i < end; ++i) {
        const Rect ofPiece = BoundsOf(*fixtures[i]->GetShape(), pose);
        bounds = i == first ? ofPiece : Joined(bounds, ofPiece);
    }
    return bounds;
}

}  // namespace engine

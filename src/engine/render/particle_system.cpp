/*
 * Simulates and draws particles that live in world space. Play only marks a burst as due;
 * OnLateFrame moves and removes the old particles, then throws the burst and the stream through
 * Emit, so new ones are not aged until the next frame. Draw derives size and colour from each
 * particle's age and changes nothing.
 */
#include "engine/render/particle_system.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/type_info.h"

namespace engine {

REGISTER_COMPONENT(ParticleSystem);

void RandomRange::ReadFrom(const Data& data, const ReadContext&) {
    const auto bounds = Read<Vec2>(data);
    *this = {bounds.x, bounds.y};
}

float RandomRange::Draw() const {
    return The<Random>().Range(least, most);
}

void ParticleSystem::Describe(TypeInfo<ParticleSystem>& type) {
    type.Base<Renderer>();
    type.Field("Sprite", &ParticleSystem::sprite);
    type.Field("PlayOnEnable", &ParticleSystem::PlayOnEnable);
    type.Field("BurstCount", &ParticleSystem::BurstCount);
    type.Field("Rate", &ParticleSystem::Rate);
    type.Field("Area", &ParticleSystem::Area);
    type.Field("Direction", &ParticleSystem::Direction);
    type.Field("ConeAngle", &ParticleSystem::ConeAngle);
    type.Field("Lifetime", &ParticleSystem::Lifetime);
    type.Field("StartSpeed", &ParticleSystem::StartSpeed);
    type.Field("StartSize", &ParticleSystem::StartSize);
    type.Field("Gravity", &ParticleSystem::Gravity);
    type.Field("Drag", &ParticleSystem::Drag);
    type.Field("SizeOverLifetime", &ParticleSystem::SizeOverLifetime);
    type.Field("ColorOverLifetime", &ParticleSystem::ColorOverLifetime);
    type.Query("Particles", &ParticleSystem::Particles);
    type.Operation("Play", &ParticleSystem::Play);
    type.Operation("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
    playing = true;
    // Left to the late frame, so that whoever made the node can still place and set it up.
    burstIsDue = true;
}

void ParticleSystem::OnEnable() {
    if (PlayOnEnable)
        Play();
}

// The burst is cancelled too, so one that was due does not appear when the node is enabled again.
void ParticleSystem::OnDisable() {
    particles.clear();
    playing = burstIsDue = false;
}

void ParticleSystem::OnLateFrame() {
    const float delta = The<Time>().Delta();
    for (Particle& particle : particles) {
        particle.age += delta;
        // The exponential makes drag independent of the frame rate: with a Drag of 2, half a
        // second slows a particle to 1/e in one step or in many.
        particle.velocity = (particle.velocity + Gravity * delta) * std::exp(-Drag * delta);
        particle.position += particle.velocity * delta;
    }
    std::erase_if(particles,
                  [](const Particle& particle) { return particle.age >= particle.lifetime; });

    // The flag is cleared as it is read, so Play called twice before this still throws one burst.
    if (std::exchange(burstIsDue, false))
        Emit(BurstCount);
    if (playing) {
        // Carries the remainder over, or a low rate would never throw at all. A Rate of 50 with
        // frames of 0.03 seconds earns 1.5: one is thrown and 0.5 kept, then two are thrown and
        // nothing is left.
        owed += Rate * delta;
        Emit(static_cast<int>(owed));
        owed -= std::floor(owed);
    }
}

bool ParticleSystem::IsBare() const {
    // A burst or a stream that is due is thrown later in this frame, and drawn in it.
    return particles.empty() && !burstIsDue && !(playing && Rate > 0);
}

void ParticleSystem::Draw(Batcher& batcher) {
    const Sprite shape = sprite ? *sprite : Sprite{};
    for (const Particle& particle : particles) {
        // A lifetime of zero counts as finished, which avoids 0 / 0 in the one frame where such a
        // particle is seen.
        const float progress = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
        const float width =
            particle.size * (SizeOverLifetime.IsEmpty() ? 1 : SizeOverLifetime.Evaluate(progress));
        // The scale comes from the width alone, so the sprite keeps its proportions: one of 2 by 1
        // drawn 0.5 wide is 0.25 high.
        batcher.AddSprite(GetPaint(), {.origin = particle.position}, shape,
                          shape.AroundPivot(shape.size * (width / shape.size.x)),
                          ColorOverLifetime.Evaluate(progress) * GetColor());
    }
}

void ParticleSystem::Emit(int count) {
    Random& random = The<Random>();
    const Affine& toWorld = GetNode().Matrix();
    for (int i = 0; i < count; ++i) {
        // Centred on the node: an Area of (4, 0) spreads the starts from -2 to 2 along its x axis.
        const Vec2 start{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)};
        const Vec2 heading = Rotated({1, 0}, Direction + random.Range(-ConeAngle, ConeAngle));
        // The node turns the heading, but normalizing it afterwards keeps the node's scale out of
        // the speed. The size is not scaled either.
        particles.push_back({.position = toWorld.Point(start * Area),
                             .velocity = Normalized(toWorld.Direction(heading)) * StartSpeed.Draw(),
                             .size = StartSize.Draw(),
                             .lifetime = Lifetime.Draw()});
    }
}

}  // namespace engine

/*
 * Turns the height of a fall into a strength from 0 to 1 and throws the drops accordingly. Splash
 * colours the shared material, then takes the child emitters in turn, and Tune blends each range
 * by that strength before the burst starts.
 */
#include "world/effects/splash_effect.h"

#include "engine/render/particle_system.h"
#include "engine/scene/type_info.h"

namespace world {

REGISTER_COMPONENT(SplashEffect);

void SplashEffect::Describe(TypeInfo<SplashEffect>& type) {
    using Self = SplashEffect;
    type.Field("MaxHeight", &Self::MaxHeight);
    type.Field("BurstAngle", &Self::BurstAngle);
    type.Field("sizeCurve", &Self::sizeCurve);
    type.Field("MinAngle", &Self::MinAngle);
    type.Field("MaxAngle", &Self::MaxAngle);
    type.Field("MinBurstCount", &Self::MinBurstCount);
    type.Field("MaxBurstCount", &Self::MaxBurstCount);
    type.Field("MinBurstSpeed", &Self::MinBurstSpeed);
    type.Field("MaxBurstSpeed", &Self::MaxBurstSpeed);
    type.Field("MinParticleSize", &Self::MinParticleSize);
    type.Field("MaxParticleSize", &Self::MaxParticleSize);
    type.Field("childObjects", &Self::childObjects);
    type.Field("mat", &Self::mat);
    type.Operation("Splash", &Self::Splash);
}

void SplashEffect::Splash(float height, Color color) {
    if (mat) {
        mat->SetColor(color);
    }
    // With a MaxHeight of 4, a fall of 3 gives 0.75 and one of 9 gives 1. A MaxHeight of zero or
    // less gives full strength instead of a division by it.
    const float strength = MaxHeight > 0 ? Clamp01(height / MaxHeight) : 1;
    for (const Ref<Node>& child : childObjects) {
        // Switched off first, because only a fresh activation throws the burst, and it must find
        // the new settings in place.
        child->SetActive(false);
        Tune(*child->GetComponent<ParticleSystem>(), strength);
        child->SetActive(true);
    }
}

void SplashEffect::Tune(ParticleSystem& emitter, float strength) const {
    const auto blend = [strength](float least, float most) { return Lerp(least, most, strength); };
    const float speed = blend(MinBurstSpeed, MaxBurstSpeed);
    const float size = blend(MinParticleSize, MaxParticleSize);
    emitter.Direction = blend(MinAngle, MaxAngle);
    emitter.ConeAngle = BurstAngle;
    // The cast drops the fraction: a range of 4 to 10 at strength 0.75 blends to 8.5, so 8 drops
    // fly.
    emitter.BurstCount = static_cast<int>(blend(MinBurstCount, MaxBurstCount));
    emitter.StartSpeed = {0.3f * speed, speed};
    emitter.StartSize = {0.5f * size, size};
    emitter.SizeOverLifetime = sizeCurve;
}

}  // namespace world

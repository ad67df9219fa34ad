#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "world/prelude.h"

namespace engine {
class Material;
class ParticleSystem;
}  // namespace engine

namespace world {

/// The drops that fly up when something hits water: the higher the fall, the more, the bigger and
/// the steeper.
class SplashEffect final : public Component {
public:
    static void Describe(TypeInfo<SplashEffect>& type);

    void Splash(float height, Color color);

    /// A fall from here gives the upper end of every range below.
    float MaxHeight = 1;
    float BurstAngle = 0;
    Curve sizeCurve;
    // Degrees above the emitter's x axis.
    float MinAngle = 0;
    float MaxAngle = 0;
    int MinBurstCount = 0;
    int MaxBurstCount = 0;
    float MinBurstSpeed = 0;
    float MaxBurstSpeed = 0;
    float MinParticleSize = 0;
    float MaxParticleSize = 0;
    /// The emitters; each throws its burst when it is activated.
    std::vector<Ref<Node>> childObjects;
    /// Shared by all splashes, and by the effect that merges their drops.
    std::shared_ptr<Material> mat;

private:
    void Tune(ParticleSystem& emitter, float strength) const;
};

}  // namespace world

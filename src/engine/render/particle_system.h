#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/render/gradient.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// A value drawn at random for each particle. In data: [least, most], or one number.
struct RandomRange {
    void ReadFrom(const Data& data, const ReadContext& context);
    float Draw() const;

    float least = 1;
    float most = 1;
};

/// Throws sprites out of a cone, in scaled time. Once thrown they move in the world, whatever
/// the node does; they vanish when it is deactivated.
class ParticleSystem final : public Renderer {
public:
    struct Particle {
        Vec2 position{0};
        Vec2 velocity{0};
        float size = 0;
        float age = 0;
        float lifetime = 0;
    };

    static void Describe(TypeInfo<ParticleSystem>& type);

    /// Throws the burst, and from then on `Rate` particles a second.
    void Play();
    /// Throws no more; those in the air live on.
    void Stop() { playing = false; }
    const std::vector<Particle>& Particles() const { return particles; }

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void Draw(Batcher& batcher) override;
    bool IsBare() const override;

    std::shared_ptr<Sprite> sprite;  ///< "Sprite" in data; none: squares
    bool PlayOnEnable = true;
    int BurstCount = 0;
    float Rate = 0;
    Vec2 Area{0};          ///< the box around the node in which particles start
    float Direction = 90;  ///< of the cone's axis: degrees from the node's x axis
    float ConeAngle = 25;  ///< degrees to either side of the axis
    RandomRange Lifetime;
    RandomRange StartSpeed;
    RandomRange StartSize{0.1f, 0.1f};  ///< the width, in world units
    Vec2 Gravity{0};
    float Drag = 0;          ///< the speed falls to 1/e in 1/Drag seconds
    Curve SizeOverLifetime;  ///< a factor, over 0 to 1; empty keeps the size
    Gradient ColorOverLifetime;

private:
    void Emit(int count);

    std::vector<Particle> particles;
    bool playing = false;
    bool burstIsDue = false;
    /// The fraction of a particle that `Rate` has earned but not yet thrown.
    float owed = 0;
};

}  // namespace engine

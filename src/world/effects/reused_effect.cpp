#include "world/effects/reused_effect.h"

#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"

namespace world {

Ref<Node> ReusedEffect::Take(const Asset<engine::Template>& source, Vec2 position, float seconds) {
    const double now = The<Time>().Now();
    // A scene change destroys the copies with the rest.
    std::erase_if(copies, [](const Copy& copy) { return !copy.node; });
    const auto free =
        std::ranges::find_if(copies, [&](const Copy& copy) { return copy.freeFrom <= now; });
    if (free == copies.end()) {
        copies.push_back({source->InstantiateAt(position), now + seconds});
        return copies.back().node;
    }
    free->freeFrom = now + seconds;
    free->node->SetPosition(position);
    // What it threw last time has fallen by now, as it would have with the copy destroyed.
    for (const Ref<ParticleSystem>& emitter :
         free->node->GetComponentsInChildren<ParticleSystem>()) {
        emitter->Play();
    }
    return free->node;
}

}  // namespace world

/*
 * Runs the Animated components from one list in the Animation phase. OnEnable adds a component;
 * each such phase first drops those that are gone or no longer running, sorts if anything was
 * added, then calls Animate on the rest.
 */
#include "engine/animation/animated.h"

#include "engine/core/errors.h"
#include "engine/core/services.h"

namespace engine {

/// Calls the running Animated components in every frame.
class AnimationRunner final : public Service {
public:
    void Add(Animated& component) {
        // Enabling a component again before the next Tidy must not list it twice.
        if (!std::exchange(component.isListed, true)) {
            listed.emplace_back(component);
            isSorted = false;
        }
    }

    void OnPhase(Phase phase) override {
        if (phase != Phase::Animation) {
            return;
        }
        Tidy();
        // By index: what an animation activates is posed before it is first drawn.
        for (size_t i = 0; i < listed.size(); ++i) {
            Animated* component = listed[i].Get();
            if (component && component->IsRunning()) {
                Guarded(component, [&] { component->Animate(); });
            }
        }
    }

private:
    void Tidy() {
        std::erase_if(listed, [](const Ref<Animated>& component) {
            // The assignment is intended: it clears the flag of a component that leaves, so that
            // OnEnable can add it again.
            return !component || !(component->isListed = component->IsRunning());
        });
        if (!std::exchange(isSorted, true)) {
            std::ranges::stable_sort(listed, {}, [](auto& each) { return each->AnimationOrder(); });
        }
    }

    std::vector<Ref<Animated>> listed;
    bool isSorted = true;
};

void Animated::OnEnable() {
    The<AnimationRunner>().Add(*this);
}

}  // namespace engine

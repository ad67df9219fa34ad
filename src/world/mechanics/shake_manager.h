#pragma once

#include <vector>

#include "world/prelude.h"

namespace engine {
class Template;
}

namespace world {

/// Lets bricks dip under a landing, one landing at a time.
class ShakeManager final : public Component {
public:
    static inline Ref<ShakeManager> Instance;

    static void Describe(TypeInfo<ShakeManager>& type);

    /// A `strength` of 1 is a fall from the height of a jump.
    void Shake(float strength, std::vector<Ref<Node>> shakeObjects);

    void OnCreate() override;

private:
    Routine ShakeSteps(float strength, std::vector<Ref<Node>> shakeObjects);
    void Dip(Node& carrier, float strength);

    Asset<Template> shakePrefab;
    bool isShaking = false;
};

}  // namespace world

#pragma once

#include "world/performance/appearable.h"
#include "world/prelude.h"

namespace world {

/// A row of bricks, its children, that rise into place one after another.
class LevelPlatforms final : public Component, public IAppearable {
public:
    static void Describe(TypeInfo<LevelPlatforms>& type);

    void Appear() override;
    void Disappear() override { GetNode().SetActive(false); }
    /// Spreads the children out, Gap apart, around x = 0.
    void SetPosition();

    void OnStart() override;

    float Gap = 0;
    bool DisappearOnAwake = false;
    /// False: the children are coloured bricks.
    bool IsDividingBrick = true;

private:
    Routine AppearCoroutine();
    void Raise(Node& brick) const;
};

}  // namespace world

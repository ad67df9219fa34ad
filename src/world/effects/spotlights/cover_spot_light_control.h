#pragma once

#include <string>
#include <vector>

#include "world/prelude.h"

namespace engine {
class Template;
}

namespace world {

class LevelDirector;

/// A fan of lights from this node to a row of cells on the ground. Each comes on when the figure
/// is in its cell; once the row is lit nearly from end to end, the next pipeline plays.
class CoverSpotLightControl final : public Component {
public:
    static void Describe(TypeInfo<CoverSpotLightControl>& type);

    /// Switches every light off, for another round.
    void Init();
    /// Lights the cell that the figure is in.
    void Follow();
    void SetNextPipeline(std::string name) { NextPipelineName = std::move(name); }

    void OnStart() override;
    void OnFrame() override;

    Ref<Node> PlayerTransform;
    Asset<Template> CoverSpotLight;
    float baseAngle = 0;
    int LightNum = 30;
    Vec2 LeftPos{0};
    Vec2 RightPos{0};
    /// Of a beam at x = 0, and at the row's ends.
    float MinWidth = 0;
    float MaxWidth = 0;
    /// How many lights may stay off at each end.
    int LeftThreshold = 0;
    int RightThreshold = 0;
    Ref<LevelDirector> Director;
    std::string NextPipelineName;
    bool IsFollowPlayer = false;

private:
    float CellStart(int index) const { return LeftPos.x + static_cast<float>(index) * delta; }
    Vec2 GroundPoint(int index) const { return {CellStart(index) + delta / 2, LeftPos.y}; }
    void AddLight(int index);
    void ForgetLitSpan();

    std::vector<Ref<Node>> SpotLights;
    float delta = 0;
    int curLeftmost = 0;
    int curRightmost = -1;
};

}  // namespace world

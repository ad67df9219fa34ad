#pragma once

#include <vector>

#include "world/prelude.h"

namespace world {

/// Scatters some of the sprites below its node over a grid, clear of one figure, and does so anew
/// at intervals.
class RandomBG final : public Component {
public:
    static void Describe(TypeInfo<RandomBG>& type);

    void Appear();

    void OnStart() override;
    void OnFrame() override;

    Ref<Node> Monster;
    Vec2 MinLocalPos{0};
    Vec2 MaxLocalPos{0};
    /// The size of the area that is kept free around the Monster.
    Vec2 MonsterSquare{0};
    /// Seconds between two scatterings.
    float RandomInterval = 0;
    /// Seconds between two pieces of one scattering.
    float AppearInterval = 0;
    bool isFollowWithCamera = false;
    int AppearElementNum = 5;
    /// Columns and rows.
    IVec2 BlockNum{1};
    bool AppearOnAwake = false;
    /// The margin that a piece keeps from its cell's edges.
    float Distance = 0.1f;

private:
    std::vector<Rect> FreeCells() const;
    void HideAll();
    Routine Scatter();

    std::vector<Ref<Node>> BgElements;
    float curTime = 0;
    bool appeared = false;
};

}  // namespace world

#pragma once

#include <vector>

#include "world/prelude.h"

namespace engine {
class Template;
}

namespace world {

/// An endless row of bricks that scrolls past the view, and on cue becomes a line of dominoes.
class BrickGenerator final : public Component {
public:
    /// The height of a brick at scale 1, which stands on its node.
    static constexpr float PictureHeight = 10.24f;

    static void Describe(TypeInfo<BrickGenerator>& type);

    /// Grades the row's heights, and lengthens it to the left, where the lowest domino stands.
    void DominoGenerate();
    void AddBricksCollision();
    /// Hangs `trigger` on the rightmost brick, a little beyond it.
    void SetTriggerPosX(Ref<Node> trigger);
    void DominoFall();
    void ChangeToHardEdge(float duration);

    float DominoFirstBrickPosX() const { return FirstDomino().Position().x; }
    /// Where its top is in the world.
    float DominoFirstBrickHeight() const;

    void OnStart() override;
    void OnFrame() override;

    /// A sprite with a box collider, a rigid body, and "_Aspect" and "_BlurEdgeSize" in its
    /// material.
    Asset<Template> BrickPrefab;
    // Of a brick's x scale.
    float MinWidth = 0;
    float MaxWidth = 0;
    int BrickNums = 0;
    /// A factor on the camera's motion.
    float BrickMoveSpeed = 0;
    // Factors on a brick's y scale.
    float DominoMaxHeight = 0;
    float DominoMinHeight = 0;
    int DominoBrickNum = 0;
    bool canDynamicGenerate = false;
    bool canMove = false;
    Vec2 FallForce{2, 0};

    /// A ring of BrickNums slots, and behind it the dominoes that were added.
    std::vector<Ref<Node>> bricks;

private:
    void MeasureView();
    Ref<Node> MakeBrick(float x, float heightFactor = 1);
    void Recycle(Ref<Node>& slot);
    /// 0 is the rightmost brick of the ring.
    Node& FromNewest(int steps) const;
    Node& FirstDomino() const { return *bricks.at(bricks.size() - 1); }
    float Margin() const { return 1.5f * MaxWidth; }

    // The view's left and right edge.
    float startPoint = 0;
    float endPoint = 0;
    /// The width of a slot.
    float brickRange = 0;
    /// How many bricks have been recycled.
    int nowStartIndex = 0;
};

}  // namespace world

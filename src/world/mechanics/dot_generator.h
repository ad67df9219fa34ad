#pragma once

#include <deque>
#include <vector>

#include "engine/animation/tween.h"
#include "world/prelude.h"

namespace engine {
class Template;
}

namespace world {

class BrickGenerator;

/// A row of dots that scrolls between two places. On cue the dots tremble, line up before a line
/// of dominoes, and are struck into it.
class DotGenerator final : public Component {
public:
    static void Describe(TypeInfo<DotGenerator>& type);

    void DotVibrate(float duration);
    void StopDotVibrate();
    /// Spreads the newest RemainDotNums dots from the first domino to the view's left edge, and
    /// then clears the others away.
    void MoveToBrickLeft(Ref<BrickGenerator> bricks);
    void DotClear();
    /// Sends one dot a frame to the right, the rightmost first.
    void Strike() { Start(StrikeSteps()); }

    void OnStart() override;
    void OnFrame() override;

    /// A sprite with a rigid body that is not simulated.
    Asset<Template> DotPrefab;
    /// A factor on the camera's motion.
    float DotMoveSpeed = 0;
    int DotNums = 0;
    int RemainDotNums = 0;
    // The row's two ends in the world.
    float StartPoint = 0;
    float EndPoint = 0;
    bool canMove = false;
    bool canGenerate = false;
    float MoveDuration = 0.8f;
    float StrikeDuration = 0.8f;
    float StrikeVelocity = 5;
    float DotMass = 1;
    float VibrateStrength = 0.2f;
    int Vibrato = 2;

    /// From left to right, which is from old to new.
    std::deque<Ref<Node>> dotsQueue;

private:
    void AddDot(float x);
    void DropOldest();
    Routine StrikeSteps();

    std::vector<Tween> shakeTween;
};

}  // namespace world

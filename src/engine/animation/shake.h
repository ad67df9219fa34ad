#pragma once

#include "engine/animation/tween.h"

namespace engine {

class Node;

struct ShakeStyle {
    /// How far each jolt goes: in the parent's units, or in degrees.
    float strength = 1;
    /// Jolts a second.
    int vibrato = 10;
    /// By how many degrees a jolt's direction may stray from straight back.
    float randomness = 90;
    bool fadeOut = false;
};

// A shake adds to whatever else moves the node, and has taken itself back when it completes.

Tween ShakePosition(Ref<Node> node, float duration, ShakeStyle style);
Tween ShakeRotation(Ref<Node> node, float duration, ShakeStyle style);

}  // namespace engine

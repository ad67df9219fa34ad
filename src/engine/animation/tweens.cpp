/*
 * Builds the tweens that move, turn and scale a node by pairing its getters with its setters.
 * Whole vectors and the local rotation go straight to TweenProperty, and single axes pass through
 * TweenAxis first. World rotation makes its own blend, because it has to choose which way to turn.
 */
#include "engine/animation/tweens.h"

#include "engine/scene/node.h"

namespace engine {
namespace {

// The values index a Vec2, so their order matters.
enum Axis { X, Y };

Tween TweenAxis(Ref<Node> node, Vec2 (Node::*get)() const, void (Node::*set)(Vec2), Axis axis,
                float to, float duration) {
    const auto getAxis = [=](Node& moved) -> float { return (moved.*get)()[axis]; };
    const auto setAxis = [=](Node& moved, float value) {
        // The vector is read afresh at each step and only one component replaced; writing back a
        // vector kept from the start would undo what another tween did to the other axis
        // meanwhile.
        Vec2 vector = (moved.*get)();
        vector[axis] = value;
        (moved.*set)(vector);
    };
    return TweenProperty(node, getAxis, setAxis, to, duration);
}

}  // namespace

Tween TweenPosition(Ref<Node> node, Vec2 to, float duration) {
    return TweenProperty(node, &Node::Position, &Node::SetPosition, to, duration);
}

Tween TweenX(Ref<Node> node, float to, float duration) {
    return TweenAxis(node, &Node::Position, &Node::SetPosition, X, to, duration);
}

Tween TweenY(Ref<Node> node, float to, float duration) {
    return TweenAxis(node, &Node::Position, &Node::SetPosition, Y, to, duration);
}

Tween TweenLocalPosition(Ref<Node> node, Vec2 to, float duration) {
    return TweenProperty(node, &Node::LocalPosition, &Node::SetLocalPosition, to, duration);
}

Tween TweenLocalX(Ref<Node> node, float to, float duration) {
    return TweenAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, X, to, duration);
}

Tween TweenLocalY(Ref<Node> node, float to, float duration) {
    return TweenAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, Y, to, duration);
}

Tween TweenRotation(Ref<Node> node, float degrees, float duration) {
    return Tween(node, duration, [=]() -> Tween::Blend {
        const float from = node->Rotation();
        const float turn = DeltaAngle(from, degrees);
        // From 350 to 10 degrees the turn is 20, so halfway the node gets 360, not 180. The last
        // step sets the wrapped target itself, as the sum would end at 370.
        return [=](float t) { node->SetRotation(t == 1 ? WrapAngle(degrees) : from + turn * t); };
    });
}

Tween TweenLocalRotation(Ref<Node> node, float degrees, float duration) {
    // Blends the plain number: from 0 to 720 it passes 360 halfway and turns twice.
    return TweenProperty(node, &Node::LocalRotation, &Node::SetLocalRotation, degrees, duration);
}

Tween TweenScale(Ref<Node> node, Vec2 to, float duration) {
    return TweenProperty(node, &Node::LocalScale, &Node::SetLocalScale, to, duration);
}

Tween TweenScale(Ref<Node> node, float to, float duration) {
    // Each axis still starts from its own scale: from (1, 3) to 2, halfway is (1.5, 2.5).
    return TweenScale(node, Vec2(to), duration);
}

Tween TweenScaleX(Ref<Node> node, float to, float duration) {
    return TweenAxis(node, &Node::LocalScale, &Node::SetLocalScale, X, to, duration);
}

Tween TweenScaleY(Ref<Node> node, float to, float duration) {
    return TweenAxis(node, &Node::LocalScale, &Node::SetLocalScale, Y, to, duration);
}

}  // namespace engine

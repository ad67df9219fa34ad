#pragma once

// The ways to start a tween. Each takes (target, ..., to, duration in seconds), where the target is
// a Ref, a pointer or a reference. The starting value is read when the tween first moves.

#include <string>

#include "engine/animation/sequence.h"
#include "engine/animation/shake.h"
#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

/// Hands `set` the values between two, and exactly `to` at the end.
template <typename V, typename Set>
Tween::Blend BlendBetween(V from, V to, Set set) {
    return [=](float t) { set(t == 1 ? to : Lerp(from, to, t)); };
}

/// `TweenBetween(this, 0.f, 1.f, 2, [this](float value) { ... })`.
template <typename V, typename Set>
Tween TweenBetween(Ref<Object> target, V from, std::type_identity_t<V> to, float duration,
                   Set set) {
    return Tween(target, duration, [=] { return BlendBetween(from, to, set); });
}

/// The class behind a Ref, a pointer or a reference.
template <typename Handle>
using TargetOf = std::remove_reference_t<decltype(*Ref(std::declval<Handle&>()))>;

/// `TweenProperty(body, &Body::Velocity, &Body::SetVelocity, {5, 0}, 1)`. The getter and the setter
/// are members, or lambdas that take the target first.
template <typename Handle, typename Get, typename Set>
Tween TweenProperty(Handle&& target, Get get, Set set,
                    std::decay_t<std::invoke_result_t<Get, TargetOf<Handle>&>> to, float duration) {
    const Ref<TargetOf<Handle>> object = target;
    return Tween(object, duration, [=] {
        return BlendBetween(std::invoke(get, *object), to,
                            [=](const auto& value) { std::invoke(set, *object, value); });
    });
}

/// `TweenField(this, &Seesaw::maxAngle, 10, 2)`.
template <typename Handle, typename V, typename Owner>
Tween TweenField(Handle&& target, V Owner::*field, std::type_identity_t<V> to, float duration) {
    const auto set = [field](Owner& object, const V& value) { object.*field = value; };
    return TweenProperty(target, field, set, to, duration);
}

// Nodes. One that moves a single axis leaves the other to others.

Tween TweenPosition(Ref<Node> node, Vec2 to, float duration);
Tween TweenX(Ref<Node> node, float to, float duration);
Tween TweenY(Ref<Node> node, float to, float duration);
Tween TweenLocalPosition(Ref<Node> node, Vec2 to, float duration);
Tween TweenLocalX(Ref<Node> node, float to, float duration);
Tween TweenLocalY(Ref<Node> node, float to, float duration);
/// The shortest way to that direction in the world.
Tween TweenRotation(Ref<Node> node, float degrees, float duration);
/// The whole way to that number, which may be several turns.
Tween TweenLocalRotation(Ref<Node> node, float degrees, float duration);
Tween TweenScale(Ref<Node> node, Vec2 to, float duration);
Tween TweenScale(Ref<Node> node, float to, float duration);
Tween TweenScaleX(Ref<Node> node, float to, float duration);
Tween TweenScaleY(Ref<Node> node, float to, float duration);

// Colours.

/// For anything with GetColor() and SetColor().
template <typename Handle>
Tween TweenColor(Handle&& target, Color to, float duration) {
    const auto get = [](auto& object) { return object.GetColor(); };
    const auto set = [](auto& object, Color color) { object.SetColor(color); };
    return TweenProperty(target, get, set, to, duration);
}

/// For anything with Alpha() and SetAlpha().
template <typename Handle>
Tween TweenAlpha(Handle&& target, float to, float duration) {
    const auto get = [](auto& object) { return object.Alpha(); };
    const auto set = [](auto& object, float alpha) { object.SetAlpha(alpha); };
    return TweenProperty(target, get, set, to, duration);
}

// Materials: of anything with OwnMaterial(), or a shared one for as long as `target` lives.

template <typename Handle>
Tween TweenMaterialFloat(Handle&& target, std::string name, float to, float duration) {
    const auto get = [name](auto& object) { return object.OwnMaterial().GetFloat(name); };
    const auto set = [name](auto& object, float value) {
        object.OwnMaterial().SetFloat(name, value);
    };
    return TweenProperty(target, get, set, to, duration);
}

template <typename Handle>
Tween TweenMaterialColor(Handle&& target, std::string name, Color to, float duration) {
    const auto get = [name](auto& object) { return object.OwnMaterial().GetColor(name); };
    const auto set = [name](auto& object, Color value) {
        object.OwnMaterial().SetColor(name, value);
    };
    return TweenProperty(target, get, set, to, duration);
}

template <typename M>
Tween TweenMaterialFloat(Ref<Object> target, std::shared_ptr<M> material, std::string name,
                         float to, float duration) {
    if (!material) {
        ThrowAbsentReference(typeid(M));
    }
    const auto get = [=](Object&) { return material->GetFloat(name); };
    const auto set = [=](Object&, float value) { material->SetFloat(name, value); };
    return TweenProperty(target, get, set, to, duration);
}

}  // namespace engine

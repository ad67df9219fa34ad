#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;

constexpr float Pi = 3.14159265f;

constexpr float Radians(float degrees) {
    return degrees * (Pi / 180);
}

constexpr float Degrees(float radians) {
    return radians * (180 / Pi);
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// `t` is not clamped, so that an ease may overshoot.
template <typename T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// The same direction as an angle in [0, 360).
float WrapAngle(float degrees);

/// The shortest turn from one direction to another, in (-180, 180].
float DeltaAngle(float from, float to);

/// `vector` turned counter-clockwise. Quarter turns are exact.
Vec2 Rotated(Vec2 vector, float degrees);

/// The unit vector along `vector`, or zero when it is too short to have a direction.
Vec2 Normalized(Vec2 vector);

/// One step of a critically damped approach to `target` that takes about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

/// An axis-aligned rectangle; y points up.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 centre, Vec2 size) {
        return {centre - size / 2.f, centre + size / 2.f};
    }
    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.f; }
    bool Contains(Vec2 point) const;
    /// Rectangles that only touch count as overlapping.
    bool Overlaps(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// A 2D affine transform, as the images of the two axes and of the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    /// Scales, then turns, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Direction(Vec2 vector) const { return x * vector.x + y * vector.y; }
    Vec2 Point(Vec2 point) const { return origin + Direction(point); }
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// A transform that has collapsed has no inverse; it gives one that maps all to the origin.
    Affine Inverse() const;

    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), Point(inner.origin)};
    }
    bool operator==(const Affine&) const = default;
};

}  // namespace engine

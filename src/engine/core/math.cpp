#include "engine/core/math.h"

namespace engine {
namespace {

/// The unit vector at an angle. Exact at quarter turns, so that an upright wall has no slant.
Vec2 Heading(float degrees) {
    if (degrees == 0) {
        return {1, 0};
    }
    const float wrapped = WrapAngle(degrees);
    if (std::fmod(wrapped, 90.0f) == 0) {
        constexpr Vec2 quarters[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
        return quarters[static_cast<int>(wrapped / 90)];
    }
    return {std::cos(Radians(wrapped)), std::sin(Radians(wrapped))};
}

}  // namespace

float WrapAngle(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // A tiny negative angle rounds up to a whole turn.
    return wrapped >= 360 ? 0 : wrapped;
}

float DeltaAngle(float from, float to) {
    const float turn = WrapAngle(to - from);
    return turn > 180 ? turn - 360 : turn;
}

Vec2 Rotated(Vec2 vector, float degrees) {
    return Affine::From({0, 0}, degrees, {1, 1}).Direction(vector);
}

Vec2 Normalized(Vec2 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec2(0);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The closed form of x'' = -2wx' - w²x, which is stable for a step of any length.
    const float rate = 2 / std::max(smoothTime, 1e-4f);
    const float offset = current - target;
    const float drift = (velocity + rate * offset) * deltaTime;
    const float decay = std::exp(-rate * deltaTime);
    const float nextOffset = (offset + drift) * decay;
    if (offset * nextOffset < 0) {
        velocity = 0;
        return target;
    }
    velocity = (velocity - rate * drift) * decay;
    return target + nextOffset;
}

bool Rect::Contains(Vec2 point) const {
    return Overlaps({point, point});
}

bool Rect::Overlaps(const Rect& other) const {
    return other.max.x >= min.x && other.min.x <= max.x && other.max.y >= min.y &&
           other.min.y <= max.y;
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 right = Heading(degrees);
    return {right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (std::abs(determinant) < 1e-20f) {
        return {Vec2(0), Vec2(0), Vec2(0)};
    }
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, Vec2(0)};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

}  // namespace engine

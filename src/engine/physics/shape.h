#pragma once

#include <span>
#include <variant>
#include <vector>

#include "engine/physics/box2d_math.h"

namespace engine {

/// One of the convex parts of a Shape.
struct Piece {
    std::variant<b2CircleShape, b2PolygonShape, b2EdgeShape> form;

    const b2Shape& Get() const {
        return std::visit([](const b2Shape& shape) -> const b2Shape& { return shape; }, form);
    }
};

/// A collider's outline in the pieces that Box2D can work with. Whatever it could not work with
/// is left out. Box2D can only move and turn a piece, so scales and mirrors are built in.
class Shape {
public:
    /// Starts afresh. What is added from now on passes through `placement`.
    void Reset(const Affine& placement);

    void AddCircle(Vec2 centre, float radius);
    void AddBox(Vec2 centre, Vec2 size);
    void AddPolygon(std::span<const Vec2> outline);
    void AddLine(std::span<const Vec2> points);

    const std::vector<Piece>& Pieces() const { return pieces; }

private:
    std::vector<Vec2> Placed(std::span<const Vec2> points) const;

    Affine transform;
    std::vector<Piece> pieces;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/batcher.h"

namespace engine {

/// Flat geometry made at run time. Its uv runs from 0 to 1 over the box around its vertices.
class Mesh {
public:
    /// Keeps the faces, so a mesh that only moves needs no other call.
    void SetVertices(std::span<const Vec2> positions);
    /// Three, or four, indices make a face; all faces go round in the same sense. Both throw on an
    /// index that names no vertex.
    void SetTriangles(std::span<const int> indices);
    void SetQuads(std::span<const int> indices);

    const std::vector<Vec2>& Vertices() const { return positions; }
    const std::vector<std::uint32_t>& Triangles() const { return triangles; }
    Rect Bounds() const;

    /// Draws it with a rim, one pixel wide, that smooths its outline.
    void Draw(Batcher& batcher, const Paint& paint, const Affine& toWorld, Color color) const;

private:
    using Edge = std::pair<std::uint32_t, std::uint32_t>;

    void SetFaces(std::vector<std::uint32_t> indices);
    std::vector<Vertex> Rim(std::span<const Vertex> vertices, float pixel) const;

    std::vector<Vec2> positions;
    std::vector<std::uint32_t> triangles;
    std::vector<Edge> outline;  ///< the edges that belong to one triangle only
};

}  // namespace engine

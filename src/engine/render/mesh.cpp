/*
 * Holds points and triangles and draws them with a soft edge. SetFaces checks the indices against
 * the current vertices, so those must be set first; it also finds the outline, which depends on
 * the indices alone and so outlasts a move of the vertices. Draw places everything in the world
 * and has Rim build a fading border from that outline.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace engine {

void Mesh::SetVertices(std::span<const Vec2> next) {
    positions.assign(next.begin(), next.end());
}

// One or two indices left over at the end are dropped. A negative index turns into a huge unsigned
// one, which SetFaces refuses.
void Mesh::SetTriangles(std::span<const int> indices) {
    SetFaces({indices.begin(), indices.end() - indices.size() % 3});
}

void Mesh::SetQuads(std::span<const int> indices) {
    std::vector<std::uint32_t> split;
    for (std::size_t quad = 0; quad + 4 <= indices.size(); quad += 4) {
        // Both halves go round as the quad does, so they cross their shared diagonal in opposite
        // directions and SetFaces can cancel it.
        for (const int corner : {0, 1, 2, 0, 2, 3})
            split.push_back(indices[quad + corner]);
    }
    SetFaces(std::move(split));
}

Rect Mesh::Bounds() const {
    if (positions.empty())
        return {};
    Rect box{positions[0], positions[0]};
    for (const Vec2 position : positions) {
        box = {glm::min(box.min, position), glm::max(box.max, position)};
    }
    return box;
}

void Mesh::Draw(Batcher& batcher, const Paint& paint, const Affine& toWorld, Color color) const {
    const Rect box = Bounds();
    // The uv is divided by the box's size, so a mesh without width or height has to stop here.
    if (box.Size().x <= 0 || box.Size().y <= 0)
        return;

    std::vector<Vertex> vertices;
    vertices.reserve(positions.size());
    for (const Vec2 position : positions) {
        vertices.push_back({toWorld.Point(position), (position - box.min) / box.Size(), color});
    }
    batcher.AddTriangles(paint, {}, vertices, triangles);
    // The vertices are in the world by now, so the rim's width is too: at 100 pixels per unit it
    // is 0.01.
    batcher.AddTriangles(paint, {}, Rim(vertices, 1 / batcher.PixelsPerUnit({}).x));
}

void Mesh::SetFaces(std::vector<std::uint32_t> indices) {
    // Comes before any change, so a throw leaves the old faces and outline in place.
    if (!indices.empty() && std::ranges::max(indices) >= positions.size()) {
        throw std::out_of_range("a face names a vertex that does not exist");
    }
    if (indices == triangles)
        return;
    triangles = std::move(indices);

    // Neighbours that go round in the same sense run along a shared edge in opposite directions,
    // so each edge removes its reverse if that is waiting. For 0 1 2 and 0 2 3, the edge 0-2
    // removes 2-0, and 0-1, 1-2, 2-3 and 3-0 remain.
    std::set<Edge> unpaired;
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        const std::uint32_t from = triangles[i];
        const std::uint32_t to = triangles[i % 3 == 2 ? i - 2 : i + 1];
        if (unpaired.erase({to, from}) == 0)
            unpaired.insert({from, to});
    }
    outline.assign(unpaired.begin(), unpaired.end());
}

std::vector<Vertex> Mesh::Rim(std::span<const Vertex> vertices, float pixel) const {
    // The outline's signed area tells on which side of its edges the outside lies.
    float area = 0;
    for (const auto& [from, to] : outline) {
        const Vec2 a = vertices[from].position;
        const Vec2 b = vertices[to].position;
        area += a.x * b.y - a.y * b.x;
    }

    std::vector<Vertex> rim;
    for (const auto& [from, to] : outline) {
        const Vec2 edge = vertices[to].position - vertices[from].position;
        if (edge == Vec2(0))
            continue;
        // A positive area means counterclockwise, where the outside is on an edge's right. A
        // mirrored node turns the sign, and the normal with it.
        const Vec2 outward = glm::normalize(Vec2(edge.y, -edge.x)) * std::copysign(pixel, area);
        const auto faded = [&](Vertex vertex) {
            vertex.position += outward;
            vertex.color.a = 0;
            return vertex;
        };
        const Vertex& a = vertices[from];
        const Vertex& b = vertices[to];
        rim.insert(rim.end(), {a, b, faded(b), a, faded(b), faded(a)});
    }
    return rim;
}

}  // namespace engine

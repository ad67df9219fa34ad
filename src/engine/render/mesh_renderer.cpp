/*
 * Draws one Mesh with the renderer's paint and colour, placed by the node's matrix.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/scene/type_info.h"

namespace engine {

REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(TypeInfo<MeshRenderer>& type) {
    type.Base<Renderer>();
    type.Setter("Quad", &MeshRenderer::SetQuad);
}

void MeshRenderer::SetQuad(Vec2 size) {
    const Vec2 half = size / 2.0f;
    // Goes first, since SetQuads checks its indices against these corners. A size of (2, 1) starts
    // at (-1, -0.5) and goes round counterclockwise.
    mesh.SetVertices(std::array{-half, Vec2(half.x, -half.y), half, Vec2(-half.x, half.y)});
    mesh.SetQuads(std::array{0, 1, 2, 3});
}

void MeshRenderer::Draw(Batcher& batcher) {
    if (Alpha() > 0)
        mesh.Draw(batcher, GetPaint(), GetNode().DrawnMatrix(), GetColor());
}

}  // namespace engine

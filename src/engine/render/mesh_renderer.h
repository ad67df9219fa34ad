#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

/// Shows a mesh in the node's space. Its texture, if any, is the material's main one.
class MeshRenderer final : public Renderer {
public:
    static void Describe(TypeInfo<MeshRenderer>& type);

    /// Makes the mesh a rectangle around the node.
    void SetQuad(Vec2 size);

    void Draw(Batcher& batcher) override;

    Mesh mesh;
};

}  // namespace engine

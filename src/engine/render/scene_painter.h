#pragma once

#include <array>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/gl/device.h"

namespace engine {

class Camera;
class Drawable;
struct ShaderReplacement;

/// Draws one frame of the running scene: its cameras with their masks and image passes, then the
/// overlays.
class ScenePainter {
public:
    ScenePainter(gl::Device& device, const Material& globals) : device(device), globals(globals) {}

    void DrawFrame(const gl::Target& screen);

private:
    struct Pass {
        std::shared_ptr<Material> material;
        int draftReduction = 1;
        bool readsPicture = true;  ///< the camera's, through its main texture
        /// It reads nothing of the picture and blends with what is there: it is laid over the
        /// world drawn onto the output as without it, and no picture is drawn for it.
        bool isLaidOver = false;
    };
    using Passes = std::vector<Pass>;

    void DrawCamera(Camera& camera, const ShaderReplacement& replacement, const gl::Target& screen);
    /// Collects what the camera sees; returns whether there is anything.
    bool CollectWorld(const Camera& camera);
    /// Draws what CollectWorld collected.
    void DrawWorld(const Camera& camera, const ShaderReplacement& replacement,
                   const gl::Target& target, const gl::GrainSettings& grain);
    /// A grained field of one colour over all of the output, where a clear would lack the grain.
    void DrawField(const gl::Target& output, Color color, const gl::GrainSettings& grain);
    /// One quad over all of the output, whose texture runs from its lower left corner to its
    /// upper right.
    void DrawWhole(const gl::Target& output, const Paint& paint, Color color,
                   const gl::GrainSettings& grain);
    /// The cover of the masks that the camera sees; none when there are none.
    std::shared_ptr<const Texture> DrawMasks(const Camera& camera);
    Passes PreparePasses(const Camera& camera);
    void DrawPass(const Pass& pass, const gl::Target& source, const gl::Target& output,
                  const gl::GrainSettings& grain);
    void DrawThrough(const std::shared_ptr<Material>& material, const gl::Target& source,
                     const gl::Target& output, const gl::GrainSettings& grain);
    void CollectOverlays(const gl::Target& screen);
    void Collect(Drawable& drawable, Batcher& into);

    gl::Device& device;
    const Material& globals;
    Batcher batcher;
    Batcher maskBatcher;
    Batcher wholeBatcher;
    Batcher overlayBatcher;
    /// What the draws onto the screen mix in this frame.
    gl::GrainSettings screenGrain;
    std::vector<Ref<Drawable>> drawables;
    gl::Target maskTarget;
    /// Image passes read one of these and write the other.
    std::array<gl::Target, 2> passTargets;
    bool arePassTargetsUsed = false;
    /// The source of a camera's only pass where the camera sees nothing, or the pass does not read
    /// what it sees: one pixel of background, which a pass that is laid over does not read either.
    gl::Target backgroundTarget;
    gl::Target draftTarget;
};

}  // namespace engine

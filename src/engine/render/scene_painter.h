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
/// overlays. Onto a screen that keeps its pixels from frame to frame, only what changed since the
/// last frame is drawn again, where no camera draws into a texture of its own or through image
/// passes, and no mask is shown.
class ScenePainter {
public:
    ScenePainter(gl::Device& device, const Material& globals) : device(device), globals(globals) {}

    /// Returns whether any pixel of the screen may have changed. `keepsLastFrame`: the screen
    /// holds what the last call drew onto it, unless that was another screen.
    bool DrawFrame(const gl::Target& screen, bool keepsLastFrame);
    /// The next frame is drawn whole: the screen lost what it held.
    void ForgetLastFrame() { damage.Forget(); }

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

    using Cameras = std::vector<Ref<Camera>>;

    void DrawEverything(const Cameras& cameras, const gl::Target& screen);
    void ForgetWhatWasCollected();
    bool CanDrawOnlyChanges(const Cameras& cameras) const;
    /// Returns whether anything changed.
    bool DrawChanges(const Cameras& cameras, const gl::Target& screen);
    /// Draws what the cameras shown and the overlays collected, within the pixels that changed.
    void DrawWithin(const Rect& changed, const Cameras& shown, const gl::Target& screen,
                    const std::vector<gl::DrawSettings>& worldSettings);
    void DrawCamera(Camera& camera, const ShaderReplacement& replacement, const gl::Target& screen);
    /// Collects what the camera sees; returns whether there is anything.
    bool CollectWorld(const Camera& camera, Batcher& into);
    /// Whether a camera that clears draws a grained field rather than its plain background.
    bool IsFieldShown(const Camera& camera, const Batcher& world) const;
    /// For what the batcher collected of the camera's world.
    gl::DrawSettings WorldSettings(const Batcher& world, const Camera& camera,
                                   const ShaderReplacement& replacement,
                                   const gl::GrainSettings& grain);
    /// The camera's background, as it is drawn onto its output.
    static Color BackgroundOf(const Camera& camera);
    /// A grained field of one colour over all of the output, where a clear would lack the grain.
    void DrawField(const gl::Target& output, Color color, const gl::GrainSettings& grain);
    /// One quad over all of the output, whose texture runs from its lower left corner to its
    /// upper right.
    void DrawWhole(const gl::Target& output, const Paint& paint, Color color,
                   const gl::GrainSettings& grain);
    static void CollectWhole(Batcher& into, const gl::Target& output, const Paint& paint,
                             Color color);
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

    /// What each camera sees, and the grained field beneath it. Where only what changed is drawn,
    /// all are fingerprinted before any is drawn; else cameras share the first world.
    std::vector<Batcher> worlds;
    std::vector<Batcher> fields;
    /// The screen last drawn onto.
    ScreenDamage damage;
    std::weak_ptr<const Texture> damagedScreen;
    bool wasLastOnTheWindow = false;
};

}  // namespace engine

#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/render/batcher.h"
#include "engine/render/gl/object_cache.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/texture_object.h"
#include "engine/render/material.h"
#include "engine/render/screen_damage.h"

namespace engine::gl {

/// Where drawing goes.
struct Target {
    /// Makes this the whole of a render texture of that size, keeping the one it has if it fits.
    void FitTexture(IVec2 size);

    std::shared_ptr<Texture> texture;  ///< none: the window
    Rect viewport;                     ///< whole pixels, from the lower left corner
};

/// The paper grain that draws onto the screen mix in. It lies on the fields, which are painted
/// without a texture; what is painted with one, as sprites, letters and pictures, lets the grain
/// beneath it show through as far as it is clear. Mixing in the grain costs a software rasteriser
/// nearly as much as painting the pixel, so it is not paid again for each sprite.
struct GrainSettings {
    float strength = 0;         ///< how much of the picture the specks replace; 0: none
    float speckScale = 1;       ///< specks for each pixel, at most 1
    bool evenTextured = false;  ///< also on what is painted with a texture: an image pass's picture
};

/// What applies to every batch of one draw.
struct DrawSettings {
    const Material* globals = nullptr;    ///< values for the uniforms that a material does not set
    std::shared_ptr<const Texture> mask;  ///< of the viewport's size; none: nothing is covered
    /// Stands in for the shaders that agree with it on the tag; the other batches are left out.
    std::shared_ptr<const Shader> replacement;
    std::string replacementTag;
    GrainSettings grain;
};

/// Turns batches into GL calls. It needs a current context for all its life.
class Device {
public:
    Device();
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    void Clear(const Target& target, Color color);
    void Draw(const Target& target, const Batcher& batcher, const DrawSettings& settings);
    /// The colours come multiplied by their alpha.
    Bitmap Read(const Target& target);
    /// Lays the picture of a texture's target onto the window, pixel for pixel.
    void CopyToWindow(const Target& source);

    /// Tells `damage` the pieces that Draw would paint, each with a fingerprint of all that
    /// decides their colours: the target and view, the program and its blending, the values of
    /// its uniforms and the revisions of its textures, the clip, and the triangles.
    void Fingerprint(const Target& target, const Batcher& batcher, const DrawSettings& settings,
                     ScreenDamage& damage);
    /// The same for what Clear would paint.
    void Fingerprint(const Target& target, Color color, ScreenDamage& damage);
    /// Until it is called with none, nothing is drawn or cleared outside these pixels.
    void LimitTo(const std::optional<Rect>& pixels) { limit = pixels; }

    /// Whether the shader compiles; the first failure is logged.
    bool Supports(const Shader& shader);
    /// Whether the shader, which compiles, samples its main texture.
    bool ReadsMainTexture(const Shader& shader);

    /// Frees what belongs to textures and shaders that are gone, and to textures that were not
    /// drawn for a while and can be made again; lets the driver's compiler go after a frame that
    /// made programs; resets the count of calls.
    void BeginFrame();
    /// Waits until all is drawn.
    void Finish();
    int DrawCalls() const { return drawCalls; }
    /// What the textures drawn so far, and still alive, hold on the device.
    std::size_t TextureBytes() const;

private:
    using Programs = std::array<std::unique_ptr<Program>, Program::Variant::Count>;
    /// The texture that a batch is painted with, and how large it is drawn.
    struct MainTexture {
        const Texture* texture = nullptr;
        float drawnScale = Batcher::Unknown;
        float leastDrawnScale = Batcher::Unknown;
    };

    /// How a batch is drawn.
    struct Choice {
        const Program* program = nullptr;  ///< none: the shader does not compile
        bool isUnmade = false;             ///< the program is yet to be made, and may compile
        const Shader* shader = nullptr;
        Program::Variant variant;
        Shader::Blend blend = Shader::Blend::Normal;
        bool grained = false;
        const Material* material = nullptr;
        std::shared_ptr<const Texture> texture;  ///< none: plain white
    };

    void Bind(const Target& target);
    /// Within the limit, if there is one.
    void SetScissor(const Rect& pixels);
    /// The uniforms that tell the shaders where the batcher's view lies on the target.
    void SetView(const Target& target, const Batcher& batcher);
    /// None where the batch is left out. Unless it `compiles`, a program not yet made is not.
    std::optional<Choice> Resolve(const Batcher::Batch& batch, const DrawSettings& settings,
                                  bool compiles);
    /// The uniforms of ours that a batch so drawn reads.
    void SetBatchBuiltIns(const Choice& choice, const DrawSettings& settings,
                          MaskInteraction interaction);
    /// Leaves out the first `skipped` indices of the batch.
    void DrawBatch(const Batcher::Batch& batch, const DrawSettings& settings,
                   std::uint32_t skipped);
    Choice Choose(const Shader& shader, bool isOpaque, Program::Variant variant, bool isGrained,
                  bool compiles);
    const Program* ProgramFor(const Shader& shader, Program::Variant variant);
    /// Tells the driver that it may free its compiler's own data, if a program was made since it
    /// was last told.
    void LetTheCompilerGo();
    /// The material whose value a uniform takes: the batch's own, else the globals, else ours.
    const Material& SourceOf(const std::string& name, const Material* material,
                             const Material* globals) const;
    /// What a uniform that samples is bound to; white where nothing is.
    const Texture* TextureFor(const std::string& name, const Material* material,
                              const Material* globals, const Texture* main) const;
    void SetUniforms(const Program& program, const Material* material, const Material* globals,
                     MainTexture main);
    /// The pixels that the piece may paint, and its fingerprint, which `paint` begins.
    ScreenDamage::Piece PieceOf(const Batcher& batcher, const Batcher::Piece& piece,
                                const Target& target, const Rect& scissor, std::uint64_t paint);
    /// The pixels that the piece, so drawn, paints over whatever lay there; none if it blends.
    static std::optional<Rect> CoverOf(const Batcher::Piece& piece, const Choice& choice,
                                       const Target& target, const Rect& scissor);
    /// Of all that decides how the batch so drawn colours its triangles.
    std::uint64_t FingerprintOf(const Choice& choice, const Batcher::Batch& batch,
                                const DrawSettings& settings);

    std::shared_ptr<const Shader> plainShader;
    std::shared_ptr<const Shader> coloredShader;
    std::shared_ptr<const Texture> white;
    std::shared_ptr<const Texture> mask;
    Material builtIns;
    ObjectCache<Texture, TextureObject> textures;
    long frame = 0;
    bool isCompilerHeld = false;  ///< a program was made since the compiler was last let go
    ObjectCache<Shader, Programs> programs;
    unsigned vertexArray = 0;
    std::array<unsigned, 2> buffers{};
    int drawCalls = 0;
    std::optional<Rect> limit;
    std::vector<std::uint32_t> pieceIndices;
};

}  // namespace engine::gl

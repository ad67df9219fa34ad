#include "engine/render/gl/device.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>

#include "base/log.h"
#include "engine/render/gl/pixels.h"

namespace engine::gl {
namespace {

constexpr const char* PlainSource = "vec4 Shade() { return MainTexture(uv) * tint; }";
constexpr const char* ColoredSource = R"(
uniform vec4 _Color;
vec4 Shade() { return MainTexture(uv) * tint * Premultiplied(_Color); }
)";

void SetBlend(Shader::Blend blend) {
    glEnable(GL_BLEND);
    switch (blend) {
        case Shader::Blend::Normal:
            return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case Shader::Blend::Add:
            return glBlendFunc(GL_ONE, GL_ONE);
        case Shader::Blend::Multiply:
            return glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
        case Shader::Blend::Replace:
            return glDisable(GL_BLEND);
    }
}

void DescribeAttribute(GLuint index, GLint floats, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

template <typename T>
void Upload(GLenum buffer, const std::vector<T>& items) {
    glBufferData(buffer, items.size() * sizeof(T), items.data(), GL_STREAM_DRAW);
}

}  // namespace

void Target::FitTexture(IVec2 size) {
    if (texture && IVec2(viewport.Size()) == size)
        return;
    texture = std::make_shared<Texture>(size.x, size.y);
    viewport = {{0, 0}, size};
}

Device::Device()
    : plainShader(std::make_shared<Shader>("the plain shader", PlainSource)),
      coloredShader(std::make_shared<Shader>("the coloured shader", ColoredSource)),
      white(std::make_shared<Texture>(Bitmap(1, 1, {255, 255, 255, 255}))) {
    builtIns.SetColor({1, 1, 1, 1});

    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(buffers.size(), buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    DescribeAttribute(0, 2, offsetof(Vertex, position));
    DescribeAttribute(1, 2, offsetof(Vertex, uv));
    DescribeAttribute(2, 4, offsetof(Vertex, color));
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
}

Device::~Device() {
    glDeleteBuffers(buffers.size(), buffers.data());
    glDeleteVertexArrays(1, &vertexArray);
}

void Device::Clear(const Target& target, Color color) {
    Bind(target);
    if (target.texture)
        target.texture->NoteDrawnInto();
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    // A clear limited to a part of the target leaves the rest of what it held.
    if (target.texture && !limit &&
        target.viewport == Rect{{0, 0}, {target.texture->Width(), target.texture->Height()}})
        textures.For(*target.texture).NoteClearedWhole(frame);
}

void Device::Draw(const Target& target, const Batcher& batcher, const DrawSettings& settings) {
    if (batcher.Batches().empty())
        return;
    Bind(target);
    if (target.texture) {
        textures.For(*target.texture).NoteDrawnInto(frame);
        target.texture->NoteDrawnInto();
    }
    Upload(GL_ARRAY_BUFFER, batcher.Vertices());
    Upload(GL_ELEMENT_ARRAY_BUFFER, batcher.Indices());
    SetView(target, batcher);
    mask = settings.mask;

    // A replacement shader may leave the covering grid out, and show what lies beneath it.
    const Batcher::Start start = settings.replacement ? Batcher::Start{} : batcher.FirstShown();
    const auto& batches = batcher.Batches();
    for (std::size_t i = start.batch; i < batches.size(); ++i) {
        const Batcher::Batch& batch = batches[i];
        SetScissor(Scissor(batch, target));
        DrawBatch(batch, settings, i == start.batch ? start.index - batch.firstIndex : 0);
    }
    mask.reset();
}

void Device::SetView(const Target& target, const Batcher& batcher) {
    const Affine& toPixels = batcher.CurrentView().worldToPixels;
    const Vec2 corner = target.viewport.min;
    const Vec2 size = target.viewport.Size();
    const Vec2 toClip = 2.0f / size;
    builtIns.SetVector("_ViewAxes", {toPixels.x * toClip, toPixels.y * toClip});
    builtIns.SetVector("_ViewOrigin", {toPixels.origin * toClip - 1.0f, 0, 0});
    builtIns.SetVector("_Viewport", {corner, size});
}

void Device::CopyToWindow(const Target& source) {
    textures.For(*source.texture).BindAsTarget(*source.texture);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const glm::ivec2 min = source.viewport.min;
    const glm::ivec2 max = source.viewport.max;
    // Unclipped, a copy of the same size can be made without a shader.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(min.x, min.y, max.x, max.y, min.x, min.y, max.x, max.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Bitmap Device::Read(const Target& target) {
    Bind(target);
    const glm::ivec2 corner = target.viewport.min;
    const glm::ivec2 size = target.viewport.Size();
    Bitmap bitmap(size.x, size.y);
    glReadPixels(corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels());
    for (int y = 0; y < size.y / 2; ++y) {
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + size.x,
                         &bitmap.At(0, size.y - 1 - y));
    }
    return bitmap;
}

bool Device::Supports(const Shader& shader) {
    return ProgramFor(shader, {.textured = true}) != nullptr;
}

bool Device::ReadsMainTexture(const Shader& shader) {
    const Program* program = ProgramFor(shader, {.textured = true});
    return program && std::ranges::any_of(program->Uniforms(), [](const Program::Uniform& uniform) {
               return uniform.name == "_MainTex";
           });
}

std::size_t Device::TextureBytes() const {
    std::size_t bytes = 0;
    textures.ForEach([&bytes](const TextureObject& object) { bytes += object.Bytes(); });
    return bytes;
}

void Device::BeginFrame() {
    // A picture that can be read again need not stay on the device while it is not drawn. One
    // that has not left before, as the frames of an animation that plays through, leaves after
    // half a second at 60 frames a second; one that has left and come back, as the frames of a
    // running animation come round, is kept six times as long, until what shows it says that it is
    // not due again. Nor need a camera's picture that it draws anew each time, from clear, stay
    // while the camera is off.
    constexpr long BriefIdleFrames = 30;
    constexpr long IdleFrames = 180;
    textures.NextFrame([](const Texture& texture, const TextureObject& object, long idle) {
        if (object.IsDrawnFromClear())
            return idle > IdleFrames;
        if (!texture.CanMakeAgain())
            return false;
        const bool leaves = idle > (texture.IsKeptLonger() ? IdleFrames : BriefIdleFrames);
        if (leaves)
            texture.NoteLeftTheDevice();
        return leaves;
    });
    ++frame;
    programs.DropOrphans();
    LetTheCompilerGo();
    drawCalls = 0;
}

void Device::LetTheCompilerGo() {
    // From the first program that it compiles, the driver keeps what its compiler needs, as its
    // library of built-in functions, until it is told that it may let go: 6.5 MiB on a software
    // rasteriser. It is let go at the start of the frame after one that made programs, so that it
    // is not held while the pictures of the frames that follow go up, as a scene's do. Each frame
    // that makes programs after the first costs a few milliseconds more, as the driver makes its
    // library again.
    if (std::exchange(isCompilerHeld, false))
        glReleaseShaderCompiler();
}

void Device::Finish() {
    glFinish();
}

void Device::Bind(const Target& target) {
    if (target.texture) {
        textures.For(*target.texture).BindAsTarget(*target.texture);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    const glm::ivec2 corner = target.viewport.min;
    const glm::ivec2 size = target.viewport.Size();
    glViewport(corner.x, corner.y, size.x, size.y);
    SetScissor(target.viewport);
}

void Device::SetScissor(const Rect& pixels) {
    const Rect shown = limit ? Overlap(pixels, *limit) : pixels;
    const glm::ivec2 min = glm::round(shown.min);
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(shown.max)) - min, 0);
    glScissor(min.x, min.y, size.x, size.y);
}

std::optional<Device::Choice> Device::Resolve(const Batcher::Batch& batch,
                                              const DrawSettings& settings, bool compiles) {
    const Paint& paint = batch.paint;
    const Material* material = paint.material.get();
    const Shader* shader = !material               ? plainShader.get()
                           : material->GetShader() ? material->GetShader().get()
                                                   : coloredShader.get();
    if (settings.replacement) {
        const std::string& tag = settings.replacementTag;
        if (shader->Tag(tag) != settings.replacement->Tag(tag))
            return std::nullopt;
        shader = settings.replacement.get();
    }
    if (paint.mask == MaskInteraction::VisibleInsideMask && !mask)
        return std::nullopt;

    std::shared_ptr<const Texture> texture = paint.texture;
    if (!texture && material)
        texture = material->GetTexture("_MainTex");
    // A chain that the texture only gains at this binding is read without the bias for a frame.
    const Program::Variant variant{.textured = texture != nullptr,
                                   .masked = mask && paint.mask != MaskInteraction::None,
                                   .sharpened = texture && textures.For(*texture).IsMipmapped()};
    const bool isGrained = settings.grain.strength > 0 && (!texture || settings.grain.evenTextured);
    Choice choice = Choose(*shader, batch.opaque, variant, isGrained, compiles);
    if (!choice.program && !choice.isUnmade)
        choice = Choose(*coloredShader, batch.opaque, variant, isGrained, compiles);
    if (!choice.program && !choice.isUnmade)
        return std::nullopt;
    choice.material = material;
    choice.texture = std::move(texture);
    return choice;
}

void Device::SetBatchBuiltIns(const Choice& choice, const DrawSettings& settings,
                              MaskInteraction interaction) {
    builtIns.SetFloat("_MaskInverted", interaction == MaskInteraction::VisibleOutsideMask);
    if (choice.grained) {
        builtIns.SetFloat("_Grain", settings.grain.strength);
        // Added light lays nothing over what is there: it only gives up its share of the cover.
        builtIns.SetFloat("_GrainSpeckShare", choice.blend == Shader::Blend::Add ? 0 : 1);
        builtIns.SetFloat("_GrainSpeckScale", settings.grain.speckScale);
    }
}

void Device::DrawBatch(const Batcher::Batch& batch, const DrawSettings& settings,
                       std::uint32_t skipped) {
    const std::optional<Choice> choice = Resolve(batch, settings, true);
    if (!choice)
        return;
    choice->program->Use();
    SetBatchBuiltIns(*choice, settings, batch.paint.mask);
    SetUniforms(*choice->program, choice->material, settings.globals,
                {choice->texture.get(), batch.drawnScale, batch.leastDrawnScale});
    SetBlend(choice->blend);
    const std::uint32_t firstIndex = batch.firstIndex + skipped;
    glDrawElements(GL_TRIANGLES, batch.indexCount - skipped, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
    ++drawCalls;
}

Device::Choice Device::Choose(const Shader& shader, bool isOpaque, Program::Variant variant,
                              bool isGrained, bool compiles) {
    Choice choice;
    choice.shader = &shader;
    choice.blend =
        isOpaque && &shader == plainShader.get() ? Shader::Blend::Replace : shader.Blending();
    // What is multiplied into the picture darkens its grain with it, as ink would.
    choice.grained = isGrained && choice.blend != Shader::Blend::Multiply;
    variant.grained = choice.grained;
    choice.variant = variant;
    if (compiles) {
        choice.program = ProgramFor(shader, variant);
    } else if (shader.IsSupported()) {
        choice.program = programs.For(shader)[variant.Index()].get();
        choice.isUnmade = !choice.program;
    }
    return choice;
}

const Program* Device::ProgramFor(const Shader& shader, Program::Variant variant) {
    if (!shader.IsSupported())
        return nullptr;
    std::unique_ptr<Program>& program = programs.For(shader)[variant.Index()];
    try {
        if (!program) {
            isCompilerHeld = true;
            program = std::make_unique<Program>(shader.Source(), variant);
        }
    } catch (const std::exception& error) {
        base::LogError("{} does not compile: {}", shader.Name(), error.what());
        shader.MarkUnsupported();
    }
    return program.get();
}

const Material& Device::SourceOf(const std::string& name, const Material* material,
                                 const Material* globals) const {
    return material && material->Has(name) ? *material
           : globals && globals->Has(name) ? *globals
                                           : builtIns;
}

const Texture* Device::TextureFor(const std::string& name, const Material* material,
                                  const Material* globals, const Texture* main) const {
    const Texture* texture = name == "_MainTex" ? main
                             : name == "_MaskTex"
                                 ? mask.get()
                                 : SourceOf(name, material, globals).GetTexture(name).get();
    return texture ? texture : white.get();
}

void Device::SetUniforms(const Program& program, const Material* material, const Material* globals,
                         MainTexture main) {
    // Textures first: binding the main one settles which part of it the device keeps.
    int unit = 0;
    for (const Program::Uniform& uniform : program.Uniforms()) {
        if (!uniform.IsTexture())
            continue;
        const Texture* texture = TextureFor(uniform.name, material, globals, main.texture);
        glActiveTexture(GL_TEXTURE0 + unit);
        TextureObject& object = textures.For(*texture);
        if (uniform.name == "_MainTex") {
            object.Bind(*texture, {main.drawnScale, main.leastDrawnScale}, true);
            builtIns.SetVector("_MainTexArea", object.KeptUvs());
        } else {
            object.Bind(*texture);
        }
        glUniform1i(uniform.location, unit++);
    }
    for (const Program::Uniform& uniform : program.Uniforms()) {
        if (!uniform.IsTexture())
            uniform.Set(SourceOf(uniform.name, material, globals).GetFloats(uniform.name));
    }
}

}  // namespace engine::gl

#include <limits>

#include "engine/render/gl/device.h"
#include "engine/render/gl/fingerprint.h"
#include "engine/render/gl/pixels.h"

// What the device tells of a frame to find where it differs from the last.

namespace engine::gl {

void Device::Fingerprint(const Target& target, const Batcher& batcher, const DrawSettings& settings,
                         ScreenDamage& damage) {
    if (target.texture)
        textures.For(*target.texture);
    SetView(target, batcher);
    mask = settings.mask;
    const Batcher::Start start = settings.replacement ? Batcher::Start{} : batcher.FirstShown();
    const auto& batches = batcher.Batches();
    const auto& pieces = batcher.Pieces();
    auto piece = pieces.begin();
    for (std::size_t i = start.batch; i < batches.size(); ++i) {
        const Batcher::Batch& batch = batches[i];
        const std::uint32_t begin = i == start.batch ? start.index : batch.firstIndex;
        const std::uint32_t end = batch.firstIndex + batch.indexCount;
        while (piece != pieces.end() && piece->firstIndex < begin)
            ++piece;
        // A program is made where it is first drawn with: making them all at once before any is
        // drawn held more of the driver's memory at a time. What it draws counts as new.
        const std::optional<Choice> choice = Resolve(batch, settings, false);
        if (!choice)
            continue;
        const Rect scissor = Scissor(batch, target);
        // Where the view lies on the target, which its uniforms do not tell, and the clip.
        const std::uint64_t paint = choice->isUnmade
                                        ? NewSerial()
                                        : gl::Fingerprint()
                                              .Add(FingerprintOf(*choice, batch, settings))
                                              .Add(target.viewport)
                                              .Add(scissor)
                                              .Value();
        for (; piece != pieces.end() && piece->firstIndex < end; ++piece) {
            ScreenDamage::Piece drawn = PieceOf(batcher, *piece, target, scissor, paint);
            drawn.cover = CoverOf(*piece, *choice, target, scissor);
            damage.Add(drawn);
        }
    }
    mask.reset();
}

void Device::Fingerprint(const Target& target, Color color, ScreenDamage& damage) {
    if (target.texture)
        textures.For(*target.texture);
    gl::Fingerprint print;
    print.Add(color).Add(target.viewport);
    damage.Add({target.viewport, print.Value(), target.viewport});
}

ScreenDamage::Piece Device::PieceOf(const Batcher& batcher, const Batcher::Piece& piece,
                                    const Target& target, const Rect& scissor,
                                    std::uint64_t paint) {
    const auto shape = std::span(batcher.Vertices()).subspan(piece.firstVertex, piece.vertexCount);
    const auto indices = std::span(batcher.Indices()).subspan(piece.firstIndex, piece.indexCount);
    // Counted from the piece's first vertex, so that a piece before it that grows changes nothing.
    pieceIndices.assign(indices.begin(), indices.end());
    for (std::uint32_t& index : pieceIndices)
        index -= piece.firstVertex;

    const Affine& toPixels = batcher.CurrentView().worldToPixels;
    const Vec2 corner = target.viewport.min;
    Vec2 low(std::numeric_limits<float>::infinity());
    Vec2 high(-std::numeric_limits<float>::infinity());
    for (const Vertex& vertex : shape) {
        const Vec2 pixel = corner + toPixels.Point(vertex.position);
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    // A pixel is painted where its centre is covered; one more on each side is to spare.
    const Rect painted = Overlap({low - 1.0f, high + 1.0f}, scissor);
    gl::Fingerprint print;
    print.Add(paint).Add(shape).Add(std::span<const std::uint32_t>(pieceIndices));
    return {painted, print.Value()};
}

std::optional<Rect> Device::CoverOf(const Batcher::Piece& piece, const Choice& choice,
                                    const Target& target, const Rect& scissor) {
    // Anything but an opaque colour that replaces what is there lets what lies beneath count.
    if (!piece.cover || choice.blend != Shader::Blend::Replace)
        return std::nullopt;
    const Vec2 corner = target.viewport.min;
    // The pixels wholly inside, which it paints whole.
    const Rect inside{glm::ceil(corner + piece.cover->min), glm::floor(corner + piece.cover->max)};
    return Overlap(inside, scissor);
}

std::uint64_t Device::FingerprintOf(const Choice& choice, const Batcher::Batch& batch,
                                    const DrawSettings& settings) {
    gl::Fingerprint print;
    print.Add(choice.shader->Serial())
        .Add(choice.variant.Index())
        .Add(choice.blend)
        .Add(batch.drawnScale)
        .Add(batch.leastDrawnScale);
    SetBatchBuiltIns(choice, settings, batch.paint.mask);
    const Program& program = *choice.program;
    for (const Program::Uniform& uniform : program.Uniforms()) {
        if (!uniform.IsTexture())
            continue;
        const Texture* texture =
            TextureFor(uniform.name, choice.material, settings.globals, choice.texture.get());
        const TextureObject& object = textures.For(*texture);
        print.Add(texture->Revision())
            .Add(object.Revision())
            .Add(texture->filter)
            .Add(texture->repeats);
        if (uniform.name == "_MainTex")
            builtIns.SetVector("_MainTexArea", object.KeptUvs());
    }
    for (const Program::Uniform& uniform : program.Uniforms()) {
        if (!uniform.IsTexture())
            print.Add(std::span<const float>(
                SourceOf(uniform.name, choice.material, settings.globals).GetFloats(uniform.name)));
    }
    return print.Value();
}

}  // namespace engine::gl

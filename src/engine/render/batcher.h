#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/view_cover.h"

namespace engine {

class Material;
class Texture;
struct Sprite;

struct Vertex {
    Vec2 position{0, 0};
    Vec2 uv{0, 0};
    Color color{1, 1, 1, 1};
};

/// How something is affected by the sprite masks that its camera sees.
enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

inline std::string_view EnumNames(MaskInteraction) {
    return "None VisibleInsideMask VisibleOutsideMask";
}

/// What triangles are painted with.
struct Paint {
    std::shared_ptr<const Texture> texture;    ///< none: the material's "_MainTex", or plain white
    std::shared_ptr<const Material> material;  ///< none: the texture times the vertex colour
    MaskInteraction mask = MaskInteraction::None;

    bool operator==(const Paint&) const = default;
};

/// What is being drawn into. The space is the world for a camera; for an overlay it is the
/// screen's pixels, from the lower left corner.
struct View {
    Affine worldToPixels;  ///< to pixels from the viewport's lower left corner
    Vec2 pixelSize{0, 0};  ///< of the viewport
};

/// Collects triangles in the order they are to be drawn, joining neighbours of the same paint
/// into one draw call. It touches no graphics device.
class Batcher {
public:
    /// One draw call.
    struct Batch {
        Paint paint;
        std::optional<Rect> clip;  ///< in the view's pixels
        bool opaque = false;       ///< needs no blending
        /// Pixels of the view that one pixel of the paint's texture covers, at the most; infinite
        /// where that is not known. The device keeps no finer picture than this needs.
        float drawnScale = Unknown;
        /// The same, at the least: with both known, the device need keep no coarser picture.
        float leastDrawnScale = Unknown;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    /// What one call that adds triangles added. A batch is made of whole pieces.
    struct Piece {
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        /// The view's pixels that an opaque upright grid paints over, whatever lay there before.
        std::optional<Rect> cover;
    };

    static constexpr float Unknown = std::numeric_limits<float>::infinity();

    /// Forgets what was collected and starts on another view.
    void Begin(const View& view);
    /// Forgets what was collected, once it is drawn, so that the textures and materials that it
    /// was painted with need not outlive whatever else held them.
    void Forget() { Begin(view); }
    const View& CurrentView() const { return view; }
    /// How many of the view's pixels one unit along x and along y of a local space covers.
    Vec2 PixelsPerUnit(const Affine& toWorld) const;

    /// Three indices make a triangle. Throws on an index outside `vertices`.
    void AddTriangles(const Paint& paint, const Affine& toWorld, std::span<const Vertex> vertices,
                      std::span<const std::uint32_t> indices);
    /// Three vertices make a triangle.
    void AddTriangles(const Paint& paint, const Affine& toWorld, std::span<const Vertex> vertices);
    /// Rows of `columns` vertices each, joined into quads.
    void AddGrid(const Paint& paint, const Affine& toWorld, std::span<const Vertex> vertices,
                 std::size_t columns);
    /// Stretches a sprite over `area`, its borders kept at `borderScale` local units for each
    /// world unit. The paint's texture is ignored. Turned sprites get smooth edges.
    void AddSprite(Paint paint, const Affine& toWorld, const Sprite& sprite, const Rect& area,
                   Color color, float borderScale = 1);

    /// Until the matching PopClip, nothing is drawn outside the upright box around `area`.
    void PushClip(const Affine& toWorld, const Rect& area);
    void PopClip();
    void PopAllClips() { clips.clear(); }

    /// Positions are in the world.
    const std::vector<Vertex>& Vertices() const { return allVertices; }
    const std::vector<std::uint32_t>& Indices() const { return allIndices; }
    const std::vector<Batch>& Batches() const { return batches; }
    /// In the order they were added, so that those of a batch follow one another.
    const std::vector<Piece>& Pieces() const { return pieces; }
    /// Where an opaque grid that covers the whole view begins. What comes before it need not be
    /// drawn: a software rasteriser pays for every pixel, also those painted over.
    struct Start {
        std::size_t batch = 0;
        std::uint32_t index = 0;  ///< of the whole list of indices
    };
    Start FirstShown() const { return firstShown; }
    /// Whether opaque grids cover the whole view between them, so that no background shows.
    bool IsViewCovered() const { return cover.IsCovered(); }

private:
    /// Returns the index of the first vertex added.
    std::uint32_t AddVertices(const Paint& paint, const Affine& toWorld,
                              std::span<const Vertex> vertices, std::size_t indexCount,
                              float drawnScale = Unknown);
    void AddGrid(const Paint& paint, const Affine& toWorld, std::span<const Vertex> vertices,
                 std::size_t columns, float drawnScale);
    /// The pixels of the view that a grid with these corners, in its order, covers within its
    /// clip; none for a grid that is not an upright rectangle.
    std::optional<Rect> UprightBox(const Affine& toWorld, std::array<Vec2, 4> corners) const;

    View view;
    std::vector<Vertex> allVertices;
    std::vector<std::uint32_t> allIndices;
    std::vector<Batch> batches;
    std::vector<Piece> pieces;
    std::vector<Rect> clips;
    Start firstShown;
    ViewCover cover;
};

}  // namespace engine

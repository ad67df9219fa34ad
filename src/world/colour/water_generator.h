#pragma once

#include <span>
#include <vector>

#include "world/colour/spring.h"
#include "world/prelude.h"

namespace engine {
class Camera;
class EdgeCollider;
class MeshRenderer;
class SpriteRenderer;
}  // namespace engine

namespace world {

/// A body of water: a row of springs that swing about a rest height and pull at their neighbours.
/// Its node's mesh shows it, and its node's edge collider may make the surface ground.
class WaterGenerator final : public Component {
public:
    static constexpr std::string_view Tag = "Water";

    static void Describe(TypeInfo<WaterGenerator>& type);

    /// Fills a rectangle of the screen, given in pixels, with calm water.
    void MeshGenerate(int pixelHeight, int pixelWidth, IVec2 pixelOrigin, Ref<Camera> camera);
    /// Fills a sprite's rectangle, and takes its colour.
    void GenerateWaterBySprite(Ref<SpriteRenderer> sprite);
    /// Pushes the surface down by twice `scale` at `position`, and by less up to `waveRange` away.
    void Wave(float scale, Vec2 position, float waveRange);
    /// Moves the rest height, and the waves with it.
    void SetHeight(float height);
    /// Of the surface, in the world.
    float GetHeight(Vec2 position) const;
    /// From now on the figure raises a wave whenever it jumps or lands.
    void BindWithPlayerAction();

    /// The top of each column, in the node's space.
    std::span<const Vec2> Surface() const { return std::span(vertices).last(springs.size()); }

    void OnLoad() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    int RowVertexNum = 2;     ///< also the number of springs; 2 to 100
    int ColumnVertexNum = 2;  ///< rows of the mesh
    Ref<MeshRenderer> meshfilter;
    /// The share of a difference in height that a neighbour gets in each of a step's eight passes.
    float Spread = 0;
    float Tension = 0;
    float Damping = 0;
    float WaveBaseScale = 1;
    bool isGenerated = false;
    bool IsDyanamicCollider = false;
    /// The farther right the figure is, the smaller the waves and the sooner they die.
    bool IsMapWithPlayer = false;
    Ref<Node> PlayerTransform;
    // At rest, in the node's units.
    float Height = 0;
    float Width = 0;
    std::vector<Spring> springs;

private:
    void Generate(Vec2 worldLeftBottom, Vec2 worldRightTop);
    void BuildGrid(int columns, int rows);
    void SpreadOnce();
    void CalmIfUnstable();
    void WriteSurface();
    float ColumnOffset(size_t column) const { return column * Width / (springs.size() - 1); }

    /// The share that each spring's left neighbour gives it in a pass; the first is unused.
    std::vector<float> deltas;
    /// Row by row from the bottom.
    std::vector<Vec2> vertices;
    Vec2 localLeftButtomPos{0};
    Vec2 worldLeftButtomPos{0};
    Vec2 worldRightTopPos{0};
    Ref<EdgeCollider> dynamicCollider;
};

}  // namespace world

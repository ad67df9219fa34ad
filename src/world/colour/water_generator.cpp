/*
 * Simulates water as a row of springs and writes their heights into the top row of a grid mesh.
 * Generate must come first, through MeshGenerate or GenerateWaterBySprite: it sizes springs,
 * deltas and vertices to match and sets isGenerated, which Wave, GetHeight and the physics step
 * test. A physics step then swings the springs, evens out neighbours and ends in WriteSurface,
 * which updates the mesh and the optional collider. Wave and SetHeight change the same springs and
 * finish the same way.
 */
#include "world/colour/water_generator.h"

#include "engine/physics/edge_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type_info.h"
#include "world/mechanics/map_tool.h"
#include "world/player/stand.h"

namespace world {
namespace {

// A pass moves height only between direct neighbours, so in one physics step a disturbance spreads
// at most this many columns.
constexpr int SpreadPasses = 8;
constexpr int MostSprings = 100;
/// Springs that swing farther than this are feeding themselves, and would end in infinities.
constexpr float UnstableSwing = 100;

}  // namespace

REGISTER_COMPONENT(WaterGenerator);

void WaterGenerator::Describe(TypeInfo<WaterGenerator>& type) {
    using Self = WaterGenerator;
    type.Field("RowVertexNum", &Self::RowVertexNum).Within(2, 4096);
    type.Field("ColumnVertexNum", &Self::ColumnVertexNum).Within(2, 4096);
    type.Field("meshfilter", &Self::meshfilter);
    type.Field("Spread", &Self::Spread);
    type.Field("Tension", &Self::Tension);
    type.Field("Damping", &Self::Damping);
    type.Field("WaveBaseScale", &Self::WaveBaseScale);
    type.Field("IsDyanamicCollider", &Self::IsDyanamicCollider);
    type.Field("IsMapWithPlayer", &Self::IsMapWithPlayer);
    type.Field("PlayerTransform", &Self::PlayerTransform);
    type.Query("Height", &Self::Height);
    type.Operation("GenerateWaterBySprite", &Self::GenerateWaterBySprite);
    type.Operation("Wave", &Self::Wave);
    type.Operation("SetHeight", &Self::SetHeight);
    type.Operation("BindWithPlayerAction", &Self::BindWithPlayerAction);
}

void WaterGenerator::OnLoad() {
    if (!meshfilter) {
        meshfilter = GetNode().GetComponent<MeshRenderer>();
    }
}

void WaterGenerator::MeshGenerate(int pixelHeight, int pixelWidth, IVec2 pixelOrigin,
                                  Ref<Camera> camera) {
    Generate(camera->ScreenToWorld(pixelOrigin),
             camera->ScreenToWorld(pixelOrigin + IVec2(pixelWidth, pixelHeight)));
}

void WaterGenerator::GenerateWaterBySprite(Ref<SpriteRenderer> sprite) {
    const Rect area = Rect::Around(sprite->GetNode().Position(), sprite->Size());
    Generate(area.min, area.max);
    meshfilter->OwnMaterial().SetColor(sprite->GetColor().WithAlpha(1));
}

void WaterGenerator::Generate(Vec2 worldLeftBottom, Vec2 worldRightTop) {
    worldLeftButtomPos = worldLeftBottom;
    worldRightTopPos = worldRightTop;
    localLeftButtomPos = GetNode().ToLocal(worldLeftBottom);
    const Vec2 size = GetNode().ToLocal(worldRightTop) - localLeftButtomPos;
    Width = size.x;
    Height = size.y;

    // At least two columns and two rows keep the divisions by springs.size() - 1 and rows - 1 away
    // from zero. A RowVertexNum of 500 gives 100 springs.
    const int columns = std::clamp(RowVertexNum, 2, MostSprings);
    // The springs are sized before BuildGrid runs, because ColumnOffset divides by their count.
    // Replacing them also drops the waves of an earlier call.
    springs.assign(columns, {.Height = Height});
    deltas.assign(columns, 0);
    dynamicCollider = IsDyanamicCollider ? GetNode().GetComponent<EdgeCollider>() : nullptr;
    BuildGrid(columns, std::max(ColumnVertexNum, 2));
    WriteSurface();
    isGenerated = true;
}

void WaterGenerator::BuildGrid(int columns, int rows) {
    vertices.clear();
    std::vector<int> quads;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            vertices.push_back(localLeftButtomPos +
                               Vec2(ColumnOffset(column), row * Height / (rows - 1)));
            if (row + 1 < rows && column + 1 < columns) {
                // With 3 columns, row 0 and column 1 give the quad 1, 2, 5, 4, which runs round
                // the cell from its bottom left corner.
                const int corner = row * columns + column;
                quads.insert(quads.end(),
                             {corner, corner + 1, corner + columns + 1, corner + columns});
            }
        }
    }
    meshfilter->mesh.SetVertices(vertices);
    meshfilter->mesh.SetQuads(quads);
}

void WaterGenerator::OnPhysicsStep() {
    if (!isGenerated) {
        return;
    }
    for (Spring& spring : springs) {
        spring.Step(Tension, Damping, Height);
    }
    for (int pass = 0; pass < SpreadPasses; ++pass) {
        SpreadOnce();
    }
    WriteSurface();
}

void WaterGenerator::SpreadOnce() {
    // All differences are taken before any height changes, so that waves run alike to both sides.
    // A spring gives its left neighbour's share first and then takes its right one's, in that
    // order, since the sums of floats depend on it.
    const size_t count = springs.size();
    for (size_t right = 1; right < count; ++right) {
        // With Spread 0.1 and two springs at heights 1 and 0, deltas[1] is -0.1: the left one
        // sinks to 0.9 and the right one rises to 0.1. What one loses the other gains, so apart
        // from rounding a pass keeps the total height.
        deltas[right] = Spread * (springs[right].Height - springs[right - 1].Height);
    }
    springs[0].Veloctiy += deltas[1];
    springs[0].Height += deltas[1];
    for (size_t column = 1; column + 1 < count; ++column) {
        Spring& spring = springs[column];
        spring.Veloctiy = spring.Veloctiy - deltas[column] + deltas[column + 1];
        spring.Height = spring.Height - deltas[column] + deltas[column + 1];
    }
    springs[count - 1].Veloctiy -= deltas[count - 1];
    springs[count - 1].Height -= deltas[count - 1];
}

void WaterGenerator::CalmIfUnstable() {
    const auto isSane = [this](Spring spring) {
        return std::abs(spring.Height - Height) < UnstableSwing;  // false for NaN too
    };
    // One bad spring resets the whole row, since spreading would carry its value to the others.
    // The fill also sets the velocities to zero.
    if (!std::ranges::all_of(springs, isSane)) {
        std::ranges::fill(springs, Spring{.Height = Height});
    }
}

void WaterGenerator::WriteSurface() {
    CalmIfUnstable();
    // BuildGrid stores its rows from the bottom up, so the last springs.size() vertices are the
    // surface. The lower rows stay where they were built.
    const std::span<Vec2> surface = std::span(vertices).last(springs.size());
    for (size_t column = 0; column < springs.size(); ++column) {
        surface[column] = localLeftButtomPos + Vec2(ColumnOffset(column), springs[column].Height);
    }
    meshfilter->mesh.SetVertices(vertices);
    if (dynamicCollider) {
        dynamicCollider->CopyPoints(surface);
    }
}

void WaterGenerator::OnFrame() {
    if (!IsMapWithPlayer) {
        return;
    }
    const float walked = PlayerTransform->Position().x - worldLeftButtomPos.x;
    const float span = worldRightTopPos.x - worldLeftButtomPos.x;
    WaveBaseScale = MapTool::Map(walked, 0, span, 0, 1, 1, 1.5f, true);
    Damping = MapTool::Map(walked, 0, span, 0.005f, 0.08f, 1, 1.5f, false);
}

void WaterGenerator::Wave(float scale, Vec2 position, float waveRange) {
    if (!isGenerated || position.x < worldLeftButtomPos.x || position.x > worldRightTopPos.x) {
        return;
    }
    for (size_t column = 0; column < springs.size(); ++column) {
        const float distance = std::abs(worldLeftButtomPos.x + ColumnOffset(column) - position.x);
        if (distance < waveRange) {
            // The push fades linearly: with WaveBaseScale 1, scale 0.2 and waveRange 2, a column
            // at distance 1 drops by 0.2 and one right at the position by 0.4. A waveRange of 0
            // lets no column past the test, so nothing is divided by it.
            springs[column].Height -= WaveBaseScale * scale * 2 * (1 - distance / waveRange);
        }
    }
    WriteSurface();
}

void WaterGenerator::SetHeight(float height) {
    // A NaN or infinite height would get into every spring and into the rest height that
    // CalmIfUnstable restores.
    if (height == Height || !std::isfinite(height)) {
        return;
    }
    for (Spring& spring : springs) {
        // Springs move by the change, not to the new height: going from 2 to 3 takes a crest at
        // 2.5 to 3.5.
        spring.Height += height - Height;
    }
    Height = height;
    if (isGenerated) {
        WriteSurface();
    }
}

float WaterGenerator::GetHeight(Vec2 position) const {
    if (!isGenerated) {
        return GetNode().Position().y;
    }
    const float share =
        MapTool::Map(position.x, worldLeftButtomPos.x, worldRightTopPos.x, 0, 1, 0, 0, false);
    // Capping the share below 1 keeps left + 1 inside the row: with 100 springs, 0.99 * 99 is
    // 98.01, so springs 98 and 99 are blended.
    const float column = std::min(share, 0.99f) * (springs.size() - 1);
    const auto left = static_cast<size_t>(column);
    return worldLeftButtomPos.y +
           Lerp(springs.at(left).Height, springs.at(left + 1).Height, column - left);
}

void WaterGenerator::BindWithPlayerAction() {
    // The position is read when the event fires, and Wave ignores it if the figure is then beside
    // the water. PlayerTransform must be set and carry a Stand before the binding.
    const auto ripple = [this] { Wave(0.2f, PlayerTransform->Position(), 2); };
    Stand& stand = *PlayerTransform->GetComponent<Stand>();
    stand.OnGround.Add(this, ripple);
    stand.OnJump.Add(this, ripple);
}

}  // namespace world

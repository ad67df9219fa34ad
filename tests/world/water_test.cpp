/*
 * Tests the water: the springs that shape its surface, the layouts that place and colour two
 * bodies of it, and the splashes and reflections that depend on it. Springs builds one small pond
 * whose component is disabled, so nothing moves unless a test calls it, and heights can be worked
 * out by hand. Waters loads a full layout with the figure standing on the left surface and lets
 * the game run as usual. There the expected values follow from the dividing position and a view
 * that reaches from y = -8 to 8.
 */
#include <gmock/gmock.h>

#include "engine/physics/edge_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "support/game/playtest.h"
#include "support/game/stage.h"
#include "world/colour/color_manager_type2.h"
#include "world/colour/color_manager_type3.h"
#include "world/colour/water_generator.h"
#include "world/effects/splash_effect.h"

namespace {

using namespace world;
using support::Stage;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

/// Five springs, at x = 0 to 4, that rest 2 above y = 1. Tests step them by hand.
class Springs : public testing::Test {
protected:
    // Builds the pond from a sprite centred on (2, 2), which spans x = 0 to 4 and y = 1 to 3 at
    // the default size. `values` is pasted into the generator's braces as further pairs; doubled
    // braces are literal ones for fmt.
    void Pour(const std::string& values, const std::string& size = "[4, 2]") {
        game.StartScene(Stage("[]", fmt::format(R"(
- name: Pond
  at: [2, 2]
  SpriteRenderer: {{Size: {}, Color: [grey, 0.2]}}
  MeshRenderer:
  EdgeCollider:
  WaterGenerator: {{enabled: false, RowVertexNum: 5, ColumnVertexNum: 3, IsDyanamicCollider: true,
                   PlayerTransform: /Player, {}}})",
                                                size, values)));
        game.Play("call WaterGenerator.GenerateWaterBySprite Pond");
        water = game.Get<WaterGenerator>("Pond");
    }

    void ExpectHeights(const std::vector<float>& expected) {
        std::vector<float> heights;
        // The collider's points are relative to the node at y = 2, so adding 1 gives the height
        // above the pond's bottom at y = 1.
        for (const Vec2 point : game.Get<EdgeCollider>("Pond")->Points()) {
            heights.push_back(point.y + 1);
        }
        EXPECT_THAT(heights, Pointwise(FloatNear(1e-4f), expected));
    }

    support::Playtest game;
    Ref<WaterGenerator> water;
};

TEST_F(Springs, AWaveDentsThemAndTheySwingBack) {
    Pour("Tension: 0.5, Damping: 0.2");
    // Five by three vertices enclose 4 * 2 = 8 cells, each of two triangles, hence six indices a
    // cell.
    EXPECT_EQ(water->meshfilter->mesh.Triangles().size(), 8u * 6);
    EXPECT_EQ(water->meshfilter->OwnMaterial().GetColor(), ColorManager::GREYCOLOR);

    // A point beyond the pond's left end must not dent it at all.
    water->Wave(0.5f, {-0.1f, 0}, 2);
    ExpectHeights({2, 2, 2, 2, 2});
    // The dent is 1 deep at the point and fades evenly to nothing at a distance of 2: 1, 0.5, 0.
    water->Wave(0.5f, {0, 0}, 2);
    ExpectHeights({1, 1.5f, 2, 2, 2});
    // Halfway between the columns at 1 and 1.5 the height is 1.25, and the bottom at y = 1 makes
    // it 2.25. Far past the right end the answer is the level at rest, 2 + 1.
    EXPECT_FLOAT_EQ(water->GetHeight({0.5f, 0}), 2.25f);
    EXPECT_FLOAT_EQ(water->GetHeight({40, 0}), 3);

    // Tension 0.5 on a dent of 1 gives this speed, and damping has no speed to act on yet.
    water->OnPhysicsStep();  // the first spring's speed: 0.5
    ExpectHeights({1.5f, 1.75f, 2, 2, 2});
    water->OnPhysicsStep();  // 0.5 + 0.25 - 0.1
    // The second step brings the first column to 1.5 + 0.65 = 2.15, or 0.15 above rest. A new
    // level moves the rest height and keeps such offsets, so 5.15 is expected and not 5.
    water->SetHeight(5);
    ExpectHeights({5.15f, 5.075f, 5, 5, 5});
}

TEST_F(Springs, ADentSpreadsInEightPasses) {
    Pour("Spread: 0.5");
    water->Wave(0.5f, {2, 0}, 1);
    water->OnPhysicsStep();
    // Each pass gives half of a column's dent to either neighbour, or keeps it at an end.
    const std::vector<float> dents{57, 36, 70, 36, 57};
    std::vector<float> heights;
    for (const float dent : dents) {
        heights.push_back(2 - dent / 256);
    }
    ExpectHeights(heights);
    // The centre rose from a dent of 1 to one of 70/256, and its speed grew by the same amount.
    EXPECT_NEAR(water->springs[2].Veloctiy, 1 - 70.f / 256, 1e-4f);
}

TEST_F(Springs, StayFiniteWhateverTheirValues) {
    // The cases are springs that are too stiff, spread too far or gain speed through negative
    // damping, and a pond without any extent.
    for (const auto& [values, size] : {std::pair{"Tension: 9", "[4, 2]"},
                                       {"Spread: 30", "[4, 2]"},
                                       {"Damping: -1e30, Tension: 1", "[4, 2]"},
                                       {"Tension: 0.1", "[0, 0]"}}) {
        SCOPED_TRACE(values);
        game.Restart();
        Pour(values, size);
        water->Wave(0.5f, {2, 0}, 1);
        water->SetHeight(NAN);
        // Here the component runs by itself, so three seconds of real steps can build on the bad
        // values.
        water->SetEnabled(true);
        game.Play("wait 3");
        // A comparison with NaN is false, so this bound also fails for a height that is no number.
        EXPECT_TRUE(std::ranges::all_of(water->Surface(), [](Vec2 top) { return top.y < 200; }));
        EXPECT_TRUE(std::isfinite(water->GetHeight({2, 0})));
    }
}

TEST_F(Springs, FollowTheFigureWhenAsked) {
    Pour("IsMapWithPlayer: true");
    game.Play("call Player:at [1.75, -3.5]\ncall WaterGenerator.BindWithPlayerAction");
    // The component is disabled, so its frame has to be run by hand for the figure's position to
    // reach Damping.
    water->OnFrame();
    EXPECT_NEAR(water->Damping, 0.0425f, 1e-4f);
    game.Play("tap jump");
    // The jump at x = 1.75 leaves a dent of 0.1 * (2 - distance): the column at x = 2 is 0.25 away
    // and sinks by 0.175, the one at x = 4 is out of reach.
    ExpectHeights({1.975f, 1.875f, 1.825f, 1.925f, 2});
}

class Waters : public testing::Test {
protected:
    /// The left surface lies at y = 2, and the figure stands on it.
    template <typename Layout>
    Ref<Layout> Start(const std::string& layout, const std::string& nodes = "") {
        game.StartScene(Stage("[]", nodes, "{template: Prefab/Layout/" + layout + "}"));
        // The dividing position is a share of the view's half height: 0.25 * 8 = 2. The figure is
        // set just above that level, and the wait lets it land and the water calm down.
        game.Play("call Player:at [-5, 2.5]\ncall ColorManager.SetDividePosition 0.25\nwait 2");
        return ColorManager::Instance.As<Layout>();
    }

    // Samples the colours just above and below the left surface at y = 2, then just above and
    // below the right one at y = -2.
    static std::vector<ColorType> Quarters() {
        std::vector<ColorType> colors;
        for (const Vec2 point : {Vec2(-1, 2.1f), {-1, 1.9f}, {1, -1.9f}, {1, -2.1f}}) {
            colors.push_back(ColorManager::Instance->PositionColor(point));
        }
        return colors;
    }

    static Color ColorOf(Ref<WaterGenerator> water) {
        return water->meshfilter->OwnMaterial().GetColor();
    }

    support::Playtest game;
};

TEST_F(Waters, SteppedOnesShareASkyAndFillAnyView) {
    const auto layout = Start<ColorManagerType2>("SteppedWater");
    using enum ColorType;
    EXPECT_THAT(Quarters(), ElementsAre(Red, Black, Red, Black));
    // The vertical edge covers just the step between the two surfaces, since above it both sides
    // share the red sky.
    EXPECT_THAT(layout->EdgeColliderVertical->Points(), ElementsAre(Vec2(0, 2), Vec2(0, -2)));
    // 2000 by 800 is 2.5 times as wide as high, so the half width becomes 8 * 2.5 = 20, and the
    // left line has to reach x = -20. The long wait before it lets the waves of the jump die down
    // to within 0.01.
    game.Play("tap jump\nwait 6\nscreen 2000 800\nwait 0.2");
    EXPECT_EQ(ColorOf(layout->w2), ColorManager::REDCOLOR);
    EXPECT_NEAR(layout->EdgeColliderCollisionLeft->Bounds().min.x, -20, 0.05f);
    EXPECT_NEAR(layout->w2->GetHeight({5, 0}), -2, 0.01f);
    EXPECT_NEAR(game.Number("Player:y"), 2.5, 0.05);

    // -1 puts the dividing line on the edge of the view, where neither surface may remain solid.
    game.Play("call ColorManager.SetDividePosition -1\nwait 0.1");
    EXPECT_FALSE(layout->EdgeColliderCollisionLeft->IsEnabled());
    EXPECT_FALSE(layout->EdgeColliderCollisionRight->IsEnabled());
}

TEST_F(Waters, ChequeredOnesAreWalledApart) {
    const auto layout = Start<ColorManagerType3>("ChequeredWater");
    using enum ColorType;
    EXPECT_THAT(Quarters(), ElementsAre(Red, Black, Black, Red));
    EXPECT_EQ(ColorOf(layout->w1), ColorManager::BLACKCOLOR);
    EXPECT_EQ(ColorOf(layout->w2), ColorManager::REDCOLOR);
    EXPECT_THAT(layout->EdgeColliderVerticalTrigger1->Points(),
                ElementsAre(Vec2(0, 8), Vec2(0, 2)));
    // The solid wall runs down to the lower surface, past the trigger's end at y = 2, and holds
    // the figure at x < 0 for two seconds of walking.
    EXPECT_THAT(layout->EdgeColliderVerticalCollision1->Points(),
                ElementsAre(Vec2(0, 8), Vec2(0, -2)));
    game.Play("hold right\nwait 2\nexpect Player:x < 0\ncall ColorManager.SetDividePosition -0.25");
    game.Play("wait 0.1");
    EXPECT_THAT(layout->EdgeColliderVerticalTrigger2->Points(),
                ElementsAre(Vec2(0, 8), Vec2(0, 2)));
}

TEST_F(Waters, AJumpAndALandingSplashInTheWatersColourAndRaiseAWave) {
    const auto layout = Start<ColorManagerType2>("SteppedWater");
    game.Play("wait 4\ntap jump");
    const auto drops = game.Get<SplashEffect>("Splash")->mat;
    EXPECT_EQ(drops->GetColor(), ColorManager::REDCOLOR);
    EXPECT_FALSE(game.Get<ParticleSystem>("Splash/Left")->Particles().empty());

    // Painting the drops white makes the landing prove that it sets the colour itself.
    drops->SetColor(Color::White());
    game.Play("until Player.IsStand == true");
    EXPECT_EQ(drops->GetColor(), ColorManager::REDCOLOR);
    // The landing dents the left water, while the right one stays exactly at rest: a wave doesn't
    // cross over.
    EXPECT_LT(layout->w1->GetHeight({-5, 0}), 1.85f);
    EXPECT_FLOAT_EQ(layout->w2->GetHeight({1, 0}), -2);
    game.Play("wait 1.1");
    EXPECT_TRUE(game.Get<ParticleSystem>("Splash/Left")->Particles().empty());

    // A long fall lands a second time, in its own trough.
    game.Play("call Player:y 12\nwait 1.5");
    EXPECT_EQ(drops->GetColor(), ColorManager::REDCOLOR);
}

TEST_F(Waters, ASplashGrowsWithTheFallUpToALimit) {
    Start<ColorManagerType2>("SteppedWater", R"(
- template: Prefab/Splash
  name: Drops
  SplashEffect: {MaxHeight: 10, MinBurstCount: 0, MaxBurstCount: 10, MaxBurstSpeed: 20})");
    const auto emitter = game.Get<ParticleSystem>("Drops/Right");
    // 7.9 of a MaxHeight of 10 gives 7.9 drops, cut down to 7.
    game.Play("call Drops:SplashEffect.Splash 7.9, red\nwait 0.05");
    EXPECT_EQ(emitter->Particles().size(), 7u);
    // A fall of 20 counts as 10. The total is 10 and not 17, so no drop of the first burst is
    // left.
    game.Play("call Drops:SplashEffect.Splash 20, red\nwait 0.05");
    EXPECT_EQ(emitter->Particles().size(), 10u);
    EXPECT_FLOAT_EQ(emitter->StartSpeed.least, 6);
}

TEST_F(Waters, MirrorTheFigureOnlyWhileItIsAboveThem) {
    Start<ColorManagerType2>("SteppedWater", R"(
- {template: Prefab/Reflection, WaterReflection: {PlayerTransform: /Player}}
- {template: Prefab/Ledge, at: [5, -1]}
- {template: Prefab/Ledge, at: [10, -5]})");
    const auto image = game.Get<SpriteRenderer>("Reflection");
    game.Play("call Player:at [5, -0.5]\nwait 0.5");
    // The image is mirrored at the surface: 2 * -2 - (-0.5) = -3.5.
    EXPECT_NEAR(game.Number("Reflection:y"), -3.5, 0.05);
    EXPECT_TRUE(image->IsEnabled());
    // The second ledge holds the figure below the surface at y = -2, where the height is reported
    // as -1 and the image is hidden.
    game.Play("call Player:at [10, -4.5]\nwait 0.5");
    game.Play("expect WaterReflection.GetHeightFromWater == -1");
    EXPECT_FALSE(image->IsEnabled());
}

}  // namespace

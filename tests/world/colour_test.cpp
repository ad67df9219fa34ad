/*
 * Checks the swapping of the world's colours and what depends on it: bricks, tinted sprites, the
 * layouts that divide the screen and the horizon that carries the figure. A jump is the usual way
 * to swap, scripted calls on the manager are the other, and both reach listeners through
 * OnSetColor. The tests read the current manager from ColorManager::Instance, which is there only
 * after StartScene, so listeners are added after the scene has started. Scenes begin in red, which
 * fixes the colour after any number of jumps.
 */
#include <gmock/gmock.h>

#include "engine/render/sprite_renderer.h"
#include "support/game/playtest.h"
#include "support/game/stage.h"
#include "world/colour/color_manager.h"

namespace {

using engine::Vec2;
using support::Stage;
using world::ColorManager;
using world::ColorType;

class Zones : public testing::Test {
protected:
    support::Playtest game;
};

TEST_F(Zones, AJumpSwapsThemAndTellsListenersFirst) {
    game.StartScene(Stage("[{template: Prefab/RedBrick, at: [8, 0]}]"));
    std::vector<std::tuple<ColorType, ColorType, float>> heard;
    // Records the manager's own colour beside the announced one. As listeners are told first, the
    // manager still holds the old colour, and each entry reads as from, to and fade.
    ColorManager::Instance->OnSetColor.Add(ColorManager::Instance, [&](ColorType next, float fade) {
        heard.emplace_back(ColorManager::Instance->colorType, next, fade);
    });
    game.Play(R"(
        expect ColoredBrick.IsRedSolid == false
        call ColorManager.SetGrey 0
        expect ColoredBrick.IsRedSolid == true
        expect ColoredBrick.IsBlackSolid == true
        tap jump
        expect ColoredBrick.IsBlackSolid == false
        wait 1
        tap jump
        call ColorManager.SetRed -1
    )");
    using enum ColorType;
    // The last entry shows two rules: a negative fade falls back to 0.3, and setting the colour
    // that already holds is announced all the same.
    EXPECT_EQ(heard,
              (decltype(heard){
                  {Red, Grey, 0}, {Grey, Black, 0.3f}, {Black, Red, 0.3f}, {Red, Red, 0.3f}}));
}

TEST_F(Zones, TintedSpritesTakeTheNewColourOrItsReverse) {
    game.StartScene(support::Stage("[]", R"(
- {name: Same, SpriteRenderer: {}, SpriteColorSetter: {sprites: [.]}}
- {name: Other, SpriteRenderer: {}, SpriteColorSetter: {sprites: [.], Reverse: true}}
)"));
    // The jump turns red to black; 0.4 s outlasts the fade of 0.3, so the final colours are
    // compared and not a blend.
    game.Play("tap jump\nwait 0.4");
    EXPECT_NEAR(game.Get<engine::SpriteRenderer>("Same")->GetColor().r, 60 / 255.0, 1e-3);
    EXPECT_NEAR(game.Get<engine::SpriteRenderer>("Other")->GetColor().r, 241 / 255.0, 1e-3);
}

TEST_F(Zones, ABrickThatTurnsSolidLetsTheFigureOutAndThenBlocks) {
    game.StartScene(
        Stage("[{template: Prefab/RedBrick, at: [0, -1], rotation: 90,"
              " ColoredBrick: {Length: 6, Width: 2}}]"));
    // Turned upright, the brick covers x -1 to 1 and y -4 to 2, with the figure inside when the
    // jump makes it solid. It must neither be pushed aside nor held up, and can walk out to the
    // right. Coming back it is stopped by the face at x = 1, and its own half width keeps it
    // beyond 1.2.
    game.Play(R"(
        tap jump
        wait 1
        expect Player:x == 0
        expect Player:y < -3.4
        hold right
        until Player:x > 2
        release right
        hold left
        wait 1
        expect Player:x > 1.2
    )");
}

struct LayoutCase {
    // Becomes part of the test's name, for which gtest accepts only letters, digits and
    // underscores.
    std::string name;
    std::string layout;
    std::vector<Vec2> inRed;
    std::vector<Vec2> inBlack;
};

class Layouts : public testing::TestWithParam<LayoutCase> {};

// The same points have to give the same answer on both screens, so the division must not stretch
// with the window.
TEST_P(Layouts, KnowTheColourOfEveryPlaceOnAnyWideScreen) {
    support::Playtest game;
    game.StartScene(Stage("[]", "", GetParam().layout));
    for (const char* screen : {"screen 1280 720", "screen 1680 720"}) {
        game.Play(std::string(screen) + "\nwait 0.1");
        for (const Vec2 point : GetParam().inRed) {
            EXPECT_EQ(ColorManager::Instance->PositionColor(point), ColorType::Red) << point.x;
        }
        for (const Vec2 point : GetParam().inBlack) {
            EXPECT_EQ(ColorManager::Instance->PositionColor(point), ColorType::Black) << point.x;
        }
    }
}

// On the horizontal line itself, at -4, black wins. The staircase's steps are a fifth of the 16:9
// view, 28.44 / 5 = 5.69, so the middle one spans x -2.84 to 2.84: 2.7 is still judged by the step
// at 0 and 3 by the one at -4. The point at x = 30 lies beyond the edge of either view and must
// still have a colour.
INSTANTIATE_TEST_SUITE_P(
    All, Layouts,
    testing::Values(
        LayoutCase{"Horizontal", "{template: Prefab/Layout/Horizontal}", {{0, -3.99f}}, {{0, -4}}},
        LayoutCase{"Vertical",
                   "{template: Prefab/Layout/Vertical, ColorManagerType5: {DividePosition: 0.5}}",
                   {{-5, 0}, {7, 0}},
                   {{9.5f, 0}}},
        // Steps at 8, 4, 0, -4 and -8, each 5.69 wide.
        LayoutCase{"Staircase",
                   "{template: Prefab/Layout/Staircase, ColorManagerType4: {DividePosition: 1}}",
                   {{-8, 4.1f}, {0, 0.1f}, {3, -3.9f}, {9, -7.9f}},
                   {{-9, 7.9f}, {-3, 3.9f}, {2.7f, -0.1f}, {30, 7}}}),
    [](const auto& info) { return info.param.name; });

TEST_F(Zones, TheHorizonCarriesTheFigureAndDropsItWhenItSinksAway) {
    game.StartScene(Stage("[]", R"(
- HorizonController: {Player: /Player, PlayerX: [1, 5, 6, 12], HorizonY: [-0.5, 0, 0, -1]}
)"));
    // HorizonY counts in halves of the view, 8 units each, so -0.5 is -4. Between x = 1 and 5 the
    // horizon climbs from -4 to 0, one unit per unit walked, and the figure stands 0.5 above it:
    // at x = 3 that is -3.5 + 2 = -1.5. After x = 6 the horizon sinks and the figure falls to its
    // death.
    game.Play("hold right\nuntil Player:x > 2.95\nrelease right\nwait 0.3");
    EXPECT_NEAR(game.Number("Player:y"), -3.5 + (game.Number("Player:x") - 1), 0.01);
    game.Play("hold right\nuntil Player.isDeath == true within 5\nexpect Player:y < -9.49");
}

TEST_F(Zones, AFixedHorizonKeepsItsHeightUnderAMovingCamera) {
    game.StartScene(
        Stage("[]", "",
              "{template: Prefab/Layout/Horizontal, ColorManagerType1: {CanHeightChange: false}}"));
    game.Play("call CameraRig:at [0, 2]\nwait 0.016");
    EXPECT_FLOAT_EQ(ColorManager::Instance->HorizonHeight(), -4);
    game.Play("wait 0.5\nexpect Player:y == -3.5");
}

TEST_F(Zones, ScriptedSwapsComeAsOftenAsAskedAndStop) {
    game.StartScene(Stage("[]", "- ColorManagerFlash: {count: 3, TimeGap: 0.2}"));
    int swaps = 0;
    ColorManager::Instance->OnSetColor.Add(ColorManager::Instance,
                                           [&](ColorType, float) { ++swaps; });
    // The slow swap fits one at once and one after 1, 2 and 3 s, four before the stop at 3.5.
    const std::pair<const char*, int> cues[] = {
        {"call ColorManagerFlash.StartFlash", 3},
        {"call ColorManagerType1.FrequentlyReverseColor 0", 0},
        {"call ColorManagerType1.FrequentlyReverseColor 3", 3},
        {"call ColorManagerType1.SlowlyReverseColor 1\nwait 3.5\n"
         "call ColorManagerType1.StopColorChange",
         4},
    };
    for (const auto& [cue, expected] : cues) {
        swaps = 0;
        // Eight more seconds give a swap too many the time to show itself.
        game.Play(std::string(cue) + "\nwait 8");
        EXPECT_EQ(swaps, expected) << cue;
    }
}

TEST_F(Zones, ASecondLayoutIsReportedAndTheFirstKept) {
    // Has to come before the scene starts, as the second manager is reported during the start.
    game.Play("allow Multiple ColorManagers");
    game.StartScene(Stage("[]", "- {template: Prefab/Layout/Vertical}"));
    EXPECT_EQ(ColorManager::Instance->GetNode().Name(), "Horizontal");
}

}  // namespace

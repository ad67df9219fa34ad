/*
 * Slides black bars in from the edges of the screen and out again by tweening their scale and
 * colour. Appear picks the side bars or the top and bottom pair by the display's shape and the
 * game's state, while Withdraw retracts all four, whichever were shown. Both read MarginScale,
 * which turns window pixels into bar scales.
 */
#include "world/camera/black_edge_canvas.h"

#include "engine/animation/tweens.h"
#include "engine/core/screen.h"
#include "engine/scene/type_info.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "world/needs/game_state.h"

namespace world {
namespace {

constexpr float DesignedAspect = 16.0f / 9;
/// A side bar's width and a top or bottom bar's height at scale 1, in canvas units.
constexpr Vec2 BarSize{100, 20};
constexpr float SlideSeconds = 0.5f;

/// The final performance and chapter 5 need the picture's whole height.
bool SceneTakesLetterbox() {
    const GameState& game = The<GameState>();
    return game.IsRunning() && !game.IsInPerformance() && !game.IsAtChapter(5);
}

void FadeBar(Node& bar, Color color) {
    TweenColor(bar.GetComponent<Image>(), color, SlideSeconds);
}

}  // namespace

REGISTER_COMPONENT(BlackEdgeCanvas);

void BlackEdgeCanvas::Describe(TypeInfo<BlackEdgeCanvas>& type) {
    type.Field("Left", &BlackEdgeCanvas::Left);
    type.Field("Right", &BlackEdgeCanvas::Right);
    type.Field("Up", &BlackEdgeCanvas::Up);
    type.Field("Down", &BlackEdgeCanvas::Down);
    type.Field("canvasScaler", &BlackEdgeCanvas::canvasScaler);
    type.Operation("Appear", &BlackEdgeCanvas::Appear);
    type.Operation("Disappear", &BlackEdgeCanvas::Disappear);
}

float BlackEdgeCanvas::CurrentAspectRatio() {
    const Vec2 display = The<Screen>().DisplaySize();
    return display.x / display.y;
}

void BlackEdgeCanvas::OnCreate() {
    // A second instance removes its own node, so the first one stays the only persistent set of
    // bars.
    if (Instance) {
        GetNode().Destroy();
        return;
    }
    Instance = this;
    GetNode().MakePersistent();
}

float BlackEdgeCanvas::ScaleFactor() const {
    return The<Screen>().Size().y / canvasScaler->ReferenceResolution().y;
}

Vec2 BlackEdgeCanvas::MarginScale() const {
    const Vec2 window = The<Screen>().Size();
    // A 2000 by 900 window gives 2000 - 1600 = 400 across and 900 - 1125 = -225 down.
    const Vec2 excess = window - Vec2(window.y * DesignedAspect, window.x / DesignedAspect);
    // Halved for the two sides, then turned into canvas units and bar sizes: 400 pixels at a
    // ScaleFactor of 1 give 400 / 2 / 100 = scale 2.
    return excess / 2.0f / ScaleFactor() / BarSize;
}

void BlackEdgeCanvas::Appear() {
    const Vec2 margin = MarginScale();
    // Just above 16:9 (1.7778), so an exact 16:9 display goes on to the letterbox test.
    if (CurrentAspectRatio() > 1.78f) {
        for (const Ref<Node>& bar : {Left, Right}) {
            bar->SetLocalScale({0, 1});
            TweenScaleX(bar, margin.x, SlideSeconds);
            FadeBar(*bar, Color::Black());
        }
    } else if (SceneTakesLetterbox()) {
        for (const Ref<Node>& bar : {Up, Down}) {
            bar->SetLocalScale({1, margin.y});
            // The extra 1 covers a further 20 canvas units, which lie inside the 16:9 picture.
            TweenScaleY(bar, margin.y + 1, SlideSeconds);
            FadeBar(*bar, Color::Black());
        }
    }
}

void BlackEdgeCanvas::Disappear(float delay) {
    After(delay, [this] { Withdraw(); });
}

void BlackEdgeCanvas::Withdraw() {
    for (const Ref<Node>& bar : {Up, Down}) {
        // Returns to the margin and not to 0, which undoes the extra 1 from Appear.
        TweenScaleY(bar, MarginScale().y, SlideSeconds);
        FadeBar(*bar, Color::Clear());
    }
    for (const Ref<Node>& bar : {Left, Right}) {
        TweenScaleX(bar, 0, SlideSeconds);
        FadeBar(*bar, Color::Clear());
    }
}

}  // namespace world

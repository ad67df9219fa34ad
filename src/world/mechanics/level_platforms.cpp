/*
 * Makes a row of child bricks rise and fade in, one after another. Appear switches the node on and
 * starts a coroutine that hides the children and then passes each to Raise, whose tweens run on
 * while the next brick starts.
 */
#include "world/mechanics/level_platforms.h"

#include "engine/animation/tweens.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/type_info.h"
#include "world/mechanics/colored_brick.h"
#include "world/mechanics/dividing_brick.h"

namespace world {
namespace {

constexpr float RiseHeight = 2;
constexpr float RiseSeconds = 1;

}  // namespace

REGISTER_COMPONENT(LevelPlatforms);

void LevelPlatforms::Describe(TypeInfo<LevelPlatforms>& type) {
    type.Field("Gap", &LevelPlatforms::Gap);
    type.Field("DisappearOnAwake", &LevelPlatforms::DisappearOnAwake);
    type.Field("IsDividingBrick", &LevelPlatforms::IsDividingBrick);
    type.Operation("Appear", &LevelPlatforms::Appear);
    type.Operation("Disappear", &LevelPlatforms::Disappear);
    type.Operation("SetPosition", &LevelPlatforms::SetPosition);
}

void LevelPlatforms::OnStart() {
    if (DisappearOnAwake) {
        Disappear();
    }
}

void LevelPlatforms::Appear() {
    GetNode().SetActive(true);
    Start(AppearCoroutine());
}

Routine LevelPlatforms::AppearCoroutine() {
    const std::vector<Ref<Node>> bricks = GetNode().Children();
    // All are hidden before the first one rises, so that the later bricks don't show while they
    // wait their turn.
    for (const Ref<Node>& brick : bricks) {
        brick->SetActive(false);
    }
    for (const Ref<Node>& brick : bricks) {
        Raise(*brick);
        // Shorter than a rise, so the rises overlap: the tenth brick starts after 0.9 seconds and
        // settles at about 1.9.
        co_await Seconds(0.1f);
    }
}

void LevelPlatforms::Raise(Node& brick) const {
    brick.SetActive(true);
    // The brick's present place is taken as its home, so it has to be at rest there when this is
    // called.
    const Vec2 home = brick.LocalPosition();
    brick.SetLocalPosition(home - Vec2(0, RiseHeight));
    TweenLocalY(brick, home.y, RiseSeconds).SetEase(Ease::OutBack);

    const Ref<LineRenderer> line = IsDividingBrick
                                       ? brick.GetComponent<DividingBrick>()->lineRenderer
                                       : brick.GetComponent<ColoredBrick>()->lineRenderer;
    for (const char* name : {"_RedColor", "_BlackColor"}) {
        const Color color = line->OwnMaterial().GetColor(name);
        // Both colours fade from clear to fully opaque, whatever alpha they had before.
        line->OwnMaterial().SetColor(name, color.WithAlpha(0));
        TweenMaterialColor(line, name, color.WithAlpha(1), RiseSeconds);
    }
}

void LevelPlatforms::SetPosition() {
    const int count = GetNode().ChildCount();
    for (int i = 0; i < count; ++i) {
        // Four children with a Gap of 2 stand at -3, -1, 1 and 3, and a single child stands at 0.
        GetNode().Child(i).SetX(Gap * i - Gap * (count - 1) / 2);
    }
}

}  // namespace world

#include "world/performance/caption.h"

#include <optional>
#include <tuple>

#include "base/log.h"

#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_info.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "world/colour/color_layout.h"
#include "world/colour/color_manager.h"
#include "world/mechanics/checkpoint.h"
#include "world/mechanics/pools/emotion_pool.h"
#include "world/needs/words.h"
#include "world/player/player.h"

namespace world {
namespace {

constexpr float FadeInSeconds = 0.6f;
/// Quick, so that a line is gone before the figure reaches the next.
constexpr float FadeOutSeconds = 0.35f;

/// Ground of either colour: the words may lie over it where nothing better is free.
bool IsGround(const Node& node) {
    const int layer = node.Layer();
    return layer == ColorManager::GROUNDLAYERINDEX || layer == ColorManager::DISABLELAYERINDEX;
}

/// What the figure meets that shows, and that the player reads: checkpoints, switches, sparks,
/// doors. A trigger that draws nothing, such as one that starts a performance, covers nothing, and
/// nor does the line between the zones, which runs through the whole level.
bool IsSeen(Collider& collider) {
    Node& node = collider.GetNode();
    return collider.IsTrigger && node.Tag() != ColorLayout::TriggerTag &&
           node.GetComponentInChildren<Renderer>();
}

/// How much of `area` lies within `band`.
float Overlap(const Rect& band, const Rect& area) {
    const Vec2 size = glm::min(band.max, area.max) - glm::max(band.min, area.min);
    return std::max(size.x, 0.f) * std::max(size.y, 0.f);
}

/// A lamp has no collider: it is lit from elsewhere. Its picture stands on its node, whichever
/// way it was drawn, so twice its size around the node holds it.
float LampsWithin(const Rect& band) {
    float area = 0;
    for (const Ref<Checkpoint>& lamp : The<Scenes>().FindComponents<Checkpoint>()) {
        const Ref<SpriteRenderer> picture = lamp->GetNode().GetComponent<SpriteRenderer>();
        const Vec2 size = picture ? picture->Size() * lamp->GetNode().Scale() : Vec2(1);
        area += Overlap(band, Rect::Around(lamp->GetNode().Position(), 2.f * glm::abs(size)));
    }
    return area;
}

/// The picture of a pool that shows, where a scene has one.
std::optional<Rect> PoolPicture() {
    for (const Ref<EmotionPool>& pool : The<Scenes>().FindComponents<EmotionPool>()) {
        const Ref<SpriteRenderer> picture = pool->RedRenderer;
        if (picture && picture->GetNode().IsActiveInScene() && !pool->IsHiding()) {
            const Node& node = picture->GetNode();
            return Rect::Around(node.Position(), glm::abs(picture->Size() * node.Scale()));
        }
    }
    return std::nullopt;
}

/// The same rectangle reflected in the middle line of its parent.
Rect FlippedUpsideDown(Rect anchors) {
    return {{anchors.min.x, 1 - anchors.max.y}, {anchors.max.x, 1 - anchors.min.y}};
}

/// What lies under the words, in square units of the level: what the player reads and must never
/// lose behind them, and the way, which they may cover where nothing better is free.
struct Covered {
    float readings = 0;
    float way = 0;

    bool IsNothing() const { return readings == 0 && way == 0; }
    /// Any reading hidden weighs more than all the way.
    bool operator<(const Covered& other) const {
        return std::tie(readings, way) < std::tie(other.readings, other.way);
    }
};

/// The pool's picture and the lamps are read all along, and so is the figure itself. Whatever lies
/// within a small margin of the words counts, since words that touch a thing are as hard to read.
Covered Under(const Rect& letters, const Node& figure) {
    constexpr float Margin = 0.1f;
    const Rect words{letters.min - Margin, letters.max + Margin};
    Covered covered{.readings = LampsWithin(words)};
    if (const std::optional<Rect> pool = PoolPicture()) {
        covered.readings += Overlap(words, *pool);
    }
    for (const Ref<Collider>& collider : The<Physics>().OverlapBox(words.Centre(), words.Size())) {
        Node& node = collider->GetNode();
        const float area = Overlap(words, collider->Bounds());
        if (node.IsOrIsBelow(figure) || IsSeen(*collider)) {
            covered.readings += area;
        } else if (IsGround(node)) {
            covered.way += area;
        }
    }
    return covered;
}

}  // namespace

REGISTER_COMPONENT(Caption);

void Caption::Describe(TypeInfo<Caption>& type) {
    type.Field("Key", &Caption::Key);
    type.Field("Width", &Caption::Width).AtLeast(0);
    type.Field("Height", &Caption::Height).AtLeast(0);
    type.Field("Line", &Caption::Line);
    type.Query("atTheTop", &Caption::atTheTop);
}

void Caption::OnLoad() {
    The<Words>().KeepTranslated(Line->GetNode(), Key);
}

void Caption::OnStart() {
    player = Player::Find();
    const Rectangle& place = Rectangle::Of(Line->GetNode());
    bottomAnchors = place.Anchors();
    bottomPosition = place.AnchoredPosition();
}

void Caption::OnFrame() {
    const Rect stretch = Rect::Around(GetNode().Position(), {Width, Height});
    const bool isDue = !player->isDeath && stretch.Contains(player->GetNode().Position());
    if (isDue && Line->Alpha() == 0) {
        ChooseBand();
    }
    const float change = The<Time>().Delta() / (isDue ? FadeInSeconds : -FadeOutSeconds);
    Line->SetAlpha(Clamp01(Line->Alpha() + change));
}

/// The bottom, unless something lies under the words there as they begin: then the top, or just
/// below the pool's picture there, whichever hides nothing that the player reads and the least of
/// the way. Where each hides a reading, the level leaves the line no room, and it says so.
void Caption::ChooseBand() {
    const auto under = [this] { return Under(WordsInTheWorld(), player->GetNode()); };
    Band best = Band::Bottom;
    PutInBand(best);
    Covered least = under();
    for (const Band band : {Band::Top, Band::BelowThePool}) {
        if (!least.IsNothing() && PutInBand(band)) {
            if (const Covered covered = under(); covered < least) {
                least = covered;
                best = band;
            }
        }
    }
    PutInBand(best);
    if (least.readings > 0) {
        base::LogWarning("The caption {} hides what the player reads: no place of the view is free",
                         Key);
    }
}

/// False where there is no such band: no pool's picture under the words at the top.
bool Caption::PutInBand(Band band) {
    PutAtTheTop(band != Band::Bottom);
    return band != Band::BelowThePool || StandBelowThePool();
}

/// At the top, the line is as far below the screen's top edge as it is above its bottom edge at
/// the bottom: the canvas may reach beyond the screen, as a narrow one does.
void Caption::PutAtTheTop(bool top) {
    Node& line = Line->GetNode();
    Rectangle& place = Rectangle::Of(line);
    place.SetAnchors(bottomAnchors);
    place.SetAnchoredPosition(bottomPosition);
    atTheTop = top;
    if (!top) {
        return;
    }
    const Node& canvas = *line.Parent();
    const Vec2 corner = ScreenToLocal(canvas, Vec2(0));
    const Vec2 opposite = ScreenToLocal(canvas, Vec2(The<Screen>().Size()));
    const Rect area = place.Area();
    const float gap = line.LocalPosition().y + area.min.y - std::min(corner.y, opposite.y);
    const float wanted = std::max(corner.y, opposite.y) - gap - area.max.y;
    place.SetAnchors(FlippedUpsideDown(bottomAnchors));
    place.SetAnchoredPosition(
        {bottomPosition.x, place.AnchoredPosition().y + wanted - line.LocalPosition().y});
}

/// Moves a line at the top that covers the pool's picture to just below it, or returns false.
bool Caption::StandBelowThePool() {
    const std::optional<Rect> pool = PoolPicture();
    const Rect words = WordsInTheWorld();
    if (!pool || Overlap(words, *pool) == 0) {
        return false;
    }
    constexpr float Gap = 0.2f;
    const Ref<Camera> camera = Camera::Main();
    const Node& canvas = *Line->GetNode().Parent();
    const auto local = [&](float y) {
        return ScreenToLocal(canvas, camera->WorldToScreen({words.Centre().x, y})).y;
    };
    const float drop = local(words.max.y) - local(pool->min.y - Gap);
    Rectangle& place = Rectangle::Of(Line->GetNode());
    place.SetAnchoredPosition(place.AnchoredPosition() - Vec2(0, drop));
    return true;
}

/// Where the words are, in the level, as the camera shows it now.
Rect Caption::WordsInTheWorld() const {
    Node& line = Line->GetNode();
    Rect area = Rectangle::Of(line).Area();
    if (const Ref<Text> words = line.GetComponent<Text>()) {
        const float margin = std::max(0.f, area.Size().x - words->PreferredWidth()) / 2;
        area.min.x += margin;
        area.max.x -= margin;
    }
    const Ref<Camera> camera = Camera::Main();
    const Vec2 corner = camera->ScreenToWorld(LocalToScreen(line, area.min));
    const Vec2 opposite = camera->ScreenToWorld(LocalToScreen(line, area.max));
    return {glm::min(corner, opposite), glm::max(corner, opposite)};
}

}  // namespace world

#include "world/performance/caption.h"

#include "engine/scene/type_info.h"
#include "engine/ui/canvas_group.h"
#include "world/needs/words.h"
#include "world/player/player.h"

namespace world {
namespace {

constexpr float FadeInSeconds = 0.6f;
/// Quick, so that a line is gone before the figure reaches the next.
constexpr float FadeOutSeconds = 0.35f;

}  // namespace

REGISTER_COMPONENT(Caption);

void Caption::Describe(TypeInfo<Caption>& type) {
    type.Field("Key", &Caption::Key);
    type.Field("Width", &Caption::Width).AtLeast(0);
    type.Field("Height", &Caption::Height).AtLeast(0);
    type.Field("Line", &Caption::Line);
}

void Caption::OnLoad() {
    The<Words>().KeepTranslated(Line->GetNode(), Key);
}

void Caption::OnStart() {
    player = Player::Find();
}

void Caption::OnFrame() {
    const Rect stretch = Rect::Around(GetNode().Position(), {Width, Height});
    const bool isDue = !player->isDeath && stretch.Contains(player->GetNode().Position());
    const float change = The<Time>().Delta() / (isDue ? FadeInSeconds : -FadeOutSeconds);
    Line->SetAlpha(Clamp01(Line->Alpha() + change));
}

}  // namespace world

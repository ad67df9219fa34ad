/*
 * Draws a trail from two histories: the ghosts, and the sprites that the monster has lately shown.
 * Each frame records a changed sprite, and once the trail runs, fades the oldest ghost and spreads
 * the recorded sprites over them all. SwitchRenderer has to come before the first ghost, which
 * copies its sorting and masking from MonsterRender.
 */
#include "world/player/companions/monster_ghost.h"

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_info.h"
#include "world/player/player.h"

namespace world {
namespace {

constexpr float FaintestAlpha = 0.01f;

}  // namespace

REGISTER_COMPONENT(MonsterGhost);

void MonsterGhost::Describe(TypeInfo<MonsterGhost>& type) {
    type.Field("GhostNum", &MonsterGhost::GhostNum);
    type.Field("GhostDuration", &MonsterGhost::GhostDuration);
    type.Field("GhostAlpha", &MonsterGhost::GhostAlpha);
    type.Field("RandomOffseScale", &MonsterGhost::RandomOffseScale);
    type.Field("player", &MonsterGhost::player);
    type.Operation("SwitchRenderer", &MonsterGhost::SwitchRenderer);
}

void MonsterGhost::OnStart() {
    SwitchRenderer(GetNode().GetComponent<SpriteRenderer>());
    for (int i = 0; i < GhostNum; ++i) {
        AddGhost();
    }
}

void MonsterGhost::SwitchRenderer(Ref<SpriteRenderer> renderer) {
    // Starting with one sprite keeps the history from ever being empty, as RecordSprite reads its
    // back. Setting curTime to 0 pauses the trail: 5 ghosts of 0.2 seconds each wait for 1 second.
    spriteQueue = {renderer->GetSprite()};
    MonsterRender = renderer;
    curTime = 0;
}

void MonsterGhost::OnFrame() {
    // With no ghosts, the steps below would read the front of an empty queue.
    if (ghostsQueue.empty()) {
        return;
    }
    RecordSprite();
    if (IsTrailRunning()) {
        FadeOldest();
        SpreadSprites();
    }
    curTime += The<Time>().Delta();
    updateTime += The<Time>().Delta();
}

void MonsterGhost::AddGhost() {
    const Node& monster = GetNode();
    Random& random = The<Random>();
    Node& ghost = The<Scenes>().CreateNode("MonsterGhost");
    // The place is set once, so a ghost stays behind when the monster moves on.
    ghost.SetPosition(monster.Position() + Vec2{random.Value(), random.Value()} * RandomOffseScale);
    ghost.SetRotation(monster.Rotation());
    ghost.SetLocalScale(monster.LocalScale() * Vec2(player->FaceLeft() ? -1 : 1, 1));

    SpriteRenderer& renderer = ghost.AddComponent<SpriteRenderer>();
    renderer.SetAlpha(GhostAlpha);
    renderer.SortingOrder = MonsterRender->SortingOrder - 1;
    renderer.Masking = MonsterRender->Masking;
    ghostsQueue.emplace_back(ghost);
    ghostsRendersQueue.emplace_back(renderer);
}

void MonsterGhost::RecordSprite() {
    if (MonsterRender->GetSprite() == spriteQueue.back()) {
        return;
    }
    // The history grows until the trail runs. From then on each new sprite pushes out the oldest,
    // and the length stays the same.
    if (IsTrailRunning()) {
        spriteQueue.pop_front();
    }
    spriteQueue.push_back(MonsterRender->GetSprite());
}

void MonsterGhost::FadeOldest() {
    // With a GhostAlpha of 0.8 and a duration of 0.5, the alpha after 0.25 seconds is 0.4. A
    // duration of 0 gives 0 without dividing, so a ghost is replaced in each frame.
    const float alpha = GhostDuration > 0 ? GhostAlpha * (1 - updateTime / GhostDuration) : 0;
    if (alpha >= FaintestAlpha) {
        ghostsRendersQueue.front()->SetAlpha(alpha);
        return;
    }
    ghostsQueue.front()->DestroyNow();
    // Both queues lose their front together, since an index must mean the same ghost in each.
    ghostsQueue.pop_front();
    ghostsRendersQueue.pop_front();
    updateTime = 0;
    AddGhost();
}

void MonsterGhost::SpreadSprites() {
    const size_t count = ghostsRendersQueue.size();
    for (size_t i = 0; i < count; ++i) {
        // Ten sprites over four ghosts give the indexes 0, 2, 5 and 7, and two sprites give 0, 0,
        // 1 and 1. As i is below count, the result stays inside the history.
        ghostsRendersQueue[i]->SetSprite(spriteQueue[i * spriteQueue.size() / count]);
    }
}

void MonsterGhost::ShowGhosts(bool areShown) {
    for (const Ref<SpriteRenderer>& renderer : ghostsRendersQueue) {
        // When the scene ends, they may have gone first.
        if (renderer) {
            renderer->SetEnabled(areShown);
        }
    }
}

}  // namespace world

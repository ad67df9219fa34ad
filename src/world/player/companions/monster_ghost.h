#pragma once

#include <deque>

#include "world/prelude.h"

namespace engine {
class SpriteRenderer;
struct Sprite;
}  // namespace engine

namespace world {

class Player;

/// Leaves afterimages of its node's sprite. The oldest fades, and a fresh one takes its place.
class MonsterGhost final : public Component {
public:
    static void Describe(TypeInfo<MonsterGhost>& type);

    /// Follows another sprite from now on, and gathers its frames before the trail goes on.
    void SwitchRenderer(Ref<SpriteRenderer> renderer);

    void OnStart() override;
    void OnFrame() override;
    void OnEnable() override { ShowGhosts(true); }
    void OnDisable() override { ShowGhosts(false); }

    int GhostNum = 0;
    /// The seconds that the oldest takes to fade.
    float GhostDuration = 0;
    float GhostAlpha = 0;
    float RandomOffseScale = 0;
    Ref<Player> player;

private:
    bool IsTrailRunning() const { return curTime >= GhostDuration * GhostNum; }
    void AddGhost();
    void RecordSprite();
    void FadeOldest();
    void SpreadSprites();
    void ShowGhosts(bool areShown);

    // All three have the oldest first.
    std::deque<Ref<Node>> ghostsQueue;
    std::deque<Ref<SpriteRenderer>> ghostsRendersQueue;
    std::deque<Asset<Sprite>> spriteQueue;
    /// Since the last fresh ghost.
    float updateTime = 0;
    float curTime = 0;
    Ref<SpriteRenderer> MonsterRender;
};

}  // namespace world

#pragma once

#include "world/prelude.h"

namespace world {

class CamerasController;
class Player;

/// A walk into the picture: while the user holds right or up, the figure walks on the spot and the
/// rig closes in on a target.
class PlayerMoveFront final : public Component {
public:
    static void Describe(TypeInfo<PlayerMoveFront>& type);

    bool Active() const { return active; }
    /// Either value measures the way anew, from where the rig is now.
    void SetActive(bool value);

    void OnFrame() override;

    Ref<CamerasController> camerasController;
    Ref<Node> ZoomTarget;
    float OrthographicSizeTarget = 0;
    /// View sizes a second. Only at 1 does the rig arrive just as the zoom ends.
    float ZoomSpeed = 0;
    Ref<Player> player;
    SceneEvent OnEnd;
    SceneEvent OnFirstMove;

private:
    void Init();
    void Advance();

    bool active = false;
    bool firstMove = false;
    Vec2 rigVelocity{0};
};

}  // namespace world

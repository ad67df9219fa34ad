#pragma once

#include <vector>

#include "engine/animation/ease.h"
#include "world/prelude.h"

namespace engine {
class Camera;
}

namespace world {

/// A level's camera rig: it keeps its cameras at one size, fits the view to the window, follows the
/// figure, and zooms and turns on cue.
class CamerasController final : public Component {
public:
    static void Describe(TypeInfo<CamerasController>& type);
    /// The scene's rig; absent when there is none.
    static Ref<CamerasController> Instance();

    // What the main camera sees, in world units.
    float Aspect() const;
    float OrthographicSize() const;
    Vec2 Size() const { return Vec2(Aspect(), 1) * (2 * OrthographicSize()); }
    /// The same view at the aspect that the game is designed for.
    Vec2 PerformanceSize() const { return Vec2(PerformanceAspect, 1) * (2 * OrthographicSize()); }
    /// How far the rig has moved since the frame before.
    Vec2 CameraDelta() const { return cameraDelta; }

    /// Gives each pre-process camera a new texture of the final camera's size.
    void SetCamerasAspect();
    /// Leaves black bands above and below in a window that is narrower than PerformanceAspect.
    void AdaptScreenRes();
    /// Leaves black bands at the sides of a window that is wider than 4:3.
    void AdaptStrangeDoorScreenRes();

    void SwitchZoomEaseCurve(const std::string& easeName) { ZoomEase = EaseNamed(easeName); }
    void Zoom();
    void ZoomAtTransform(Ref<Node> target);
    void Rotate(Ref<Node> rotateTarget);
    /// Lets the view run ahead as the figure walks right, until the figure is at its left edge.
    void OffsetMapWithPlayerToLeft(float magnification);
    /// The same, until the figure is in the middle.
    void OffsetMapWithPlayerToCenter(float magnification);
    void SetMinPosX(float x) { MinPos.x = x; }
    void SetMinPosY(float y) { MinPos.y = y; }
    void SetMaxPosX(float x) { MaxPos.x = x; }
    void SetMaxPosY(float y) { MaxPos.y = y; }

    void OnLoad() override;
    void OnCreate() override;
    void OnFrame() override;

    float PerformanceAspect = 1.77778f;
    /// Half the view's height.
    float orthographicSize = 8;
    /// These draw into textures, which the final camera's passes combine.
    std::vector<Ref<Camera>> PreProcessCameras;
    Ref<Camera> ClearCamera;
    Ref<Camera> FinalCamera;

    /// The seconds that zooming, moving and turning take.
    float ZoomSmoothTime = 0;
    float ZoomTargetSize = 0;
    Ease ZoomEase = Ease::InOutQuad;

    bool IsEaseFollowPlayer = false;
    float FollowSpeed = 5;
    /// The lag at which FollowSpeed applies in full. At 0 the rig sits on its target, unbounded.
    float SensitiveDistance = 2;
    Vec2 MinPos{0};
    Vec2 MaxPos{0};
    // Where the rig wants to be, from the figure.
    float FollowOffset = 0;
    float FollowOffsetY = 0;

    bool AutoAdaptScreenRes = true;
    /// Keeps the textures when the window changes shape.
    bool HaveSpotLight = false;
    /// The size of the textures.
    IVec2 Resolution{0};

private:
    static inline Ref<CamerasController> instance;

    Camera& MainCamera() const;
    void ApplySize();
    void FollowPlayer();
    float Follow(float current, float target, float least, float most) const;
    void WatchWindow();
    Routine RunAhead(float magnification, float targetOffset);

    mutable Ref<Camera> mainCamera;
    Ref<Node> playerTransform;
    Vec2 prePosition{0};
    Vec2 cameraDelta{0};
    float preScreenAspect = 0;
};

}  // namespace world

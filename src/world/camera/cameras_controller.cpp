/*
 * Runs the camera rig that other components reach through Instance. OnLoad gives the cameras their
 * size, OnCreate fits viewport and textures to the window, and OnFrame applies the size, follows
 * the player, measures the rig's movement and watches the window's shape. Zoom and RunAhead work
 * through fields: they change orthographicSize and FollowOffset over time, and ApplySize and
 * FollowPlayer pick the values up in later frames.
 */
#include "world/camera/cameras_controller.h"

#include "engine/animation/tweens.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_info.h"
#include "world/effects/blur_effect.h"
#include "world/player/player.h"

namespace world {

REGISTER_COMPONENT(CamerasController);

void CamerasController::Describe(TypeInfo<CamerasController>& type) {
    using Self = CamerasController;
    type.Field("PerformanceAspect", &Self::PerformanceAspect).AtLeast(0.1);
    type.Field("orthographicSize", &Self::orthographicSize).AtLeast(0.5);
    type.Field("PreProcessCameras", &Self::PreProcessCameras);
    type.Field("FinalCamera", &Self::FinalCamera);
    type.Field("ZoomSmoothTime", &Self::ZoomSmoothTime).AtLeast(0);
    type.Field("ZoomTargetSize", &Self::ZoomTargetSize).AtLeast(0.5);
    type.Field("ZoomEase", &Self::ZoomEase);
    type.Field("IsEaseFollowPlayer", &Self::IsEaseFollowPlayer);
    type.Field("FollowSpeed", &Self::FollowSpeed).AtLeast(0);
    type.Field("SensitiveDistance", &Self::SensitiveDistance).AtLeast(0);
    type.Field("MinPos", &Self::MinPos);
    type.Field("MaxPos", &Self::MaxPos);
    type.Field("FollowOffset", &Self::FollowOffset);
    type.Field("FollowOffsetY", &Self::FollowOffsetY);
    type.Field("AutoAdaptScreenRes", &Self::AutoAdaptScreenRes);
    type.Field("HaveSpotLight", &Self::HaveSpotLight);
    type.Query("Aspect", &Self::Aspect);
    type.Query("OrthographicSize", &Self::OrthographicSize);
    type.Query("Size", &Self::Size);
    type.Query("PerformanceSize", &Self::PerformanceSize);
    type.Query("CameraDelta", &Self::CameraDelta);

    type.Operation("SetCamerasAspect", &Self::SetCamerasAspect);
    type.Operation("AdaptScreenRes", &Self::AdaptScreenRes);
    type.Operation("AdaptStrangeDoorScreenRes", &Self::AdaptStrangeDoorScreenRes);
    type.Operation("SwitchZoomEaseCurve", &Self::SwitchZoomEaseCurve);
    type.Operation("Zoom", &Self::Zoom);
    type.Operation("ZoomAtTransform", &Self::ZoomAtTransform);
    type.Operation("Rotate", &Self::Rotate);
    type.Operation("OffsetMapWithPlayerToLeft", &Self::OffsetMapWithPlayerToLeft);
    type.Operation("OffsetMapWithPlayerToCenter", &Self::OffsetMapWithPlayerToCenter);
    type.Operation("SetMinPosX", &Self::SetMinPosX);
    type.Operation("SetMinPosY", &Self::SetMinPosY);
    type.Operation("SetMaxPosX", &Self::SetMaxPosX);
    type.Operation("SetMaxPosY", &Self::SetMaxPosY);
}

Ref<CamerasController> CamerasController::Instance() {
    if (!instance) {
        instance = The<Scenes>().FindComponent<CamerasController>();
    }
    return instance;
}

Camera& CamerasController::MainCamera() const {
    // Remembered, since every test of a zone's colour asks for the view's size.
    if (!mainCamera || !mainCamera->GetNode().IsActiveInScene()) {
        // Also looked up anew when the remembered camera's node is no longer active.
        mainCamera = Camera::Main();
    }
    return *mainCamera;
}

float CamerasController::Aspect() const {
    return MainCamera().Aspect();
}

float CamerasController::OrthographicSize() const {
    return MainCamera().OrthographicSize;
}

void CamerasController::OnLoad() {
    // ClearCamera is not a described field but is found by its child's name. It may stay empty,
    // which ApplySize allows for, and must be found first to get its size there.
    if (const Ref<Node> child = GetNode().FindChild("ClearCamera")) {
        ClearCamera = child->GetComponent<Camera>();
    }
    // The colour layout sorts its platforms by the view's size before the first frame.
    ApplySize();
}

void CamerasController::OnCreate() {
    if (AutoAdaptScreenRes) {
        AdaptScreenRes();
        SetCamerasAspect();
    }
    playerTransform = The<Scenes>().FindByTag(Player::Tag);
    // Without this start value the first frame would report the rig's whole distance from (0, 0)
    // as movement.
    prePosition = GetNode().Position();
    preScreenAspect = The<Screen>().Aspect();
}

void CamerasController::OnFrame() {
    ApplySize();
    if (IsEaseFollowPlayer && playerTransform) {
        FollowPlayer();
    }
    // Taken after FollowPlayer, so it includes this frame's following. Moves made later in the
    // frame count towards the next one.
    cameraDelta = GetNode().Position() - prePosition;
    prePosition = GetNode().Position();
    WatchWindow();
}

void CamerasController::ApplySize() {
    for (const Ref<Camera>& camera : PreProcessCameras) {
        camera->OrthographicSize = orthographicSize;
    }
    for (const Ref<Camera>& camera : {ClearCamera, FinalCamera}) {
        if (camera) {
            camera->OrthographicSize = orthographicSize;
        }
    }
}

void CamerasController::FollowPlayer() {
    // The figure as it is drawn, which glides between physics steps.
    const Vec2 target = playerTransform->DrawnMatrix().origin + Vec2(FollowOffset, FollowOffsetY);
    // Returning here also keeps Follow from dividing by zero.
    if (SensitiveDistance == 0) {
        GetNode().SetPosition(target);
        return;
    }
    const Vec2 current = GetNode().Position();
    GetNode().SetPosition({Follow(current.x, target.x, MinPos.x, MaxPos.x),
                           Follow(current.y, target.y, MinPos.y, MaxPos.y)});
}

float CamerasController::Follow(float current, float target, float least, float most) const {
    // The share covered grows with the square of the lag. With SensitiveDistance 2, FollowSpeed 5
    // and a frame of 0.02 s, a target 4 units away gives lag 2 and share 4 * 5 * 0.02 = 0.4, a
    // move of 1.6 units. At 1 unit away the share is 0.025, so the rig hardly reacts to small
    // steps.
    const float lag = (target - current) / SensitiveDistance;
    // Never past the target: from far away, as after a respawn, the rig would swing for ever.
    const float share = std::min(lag * lag * FollowSpeed * The<Time>().Delta(), 1.0f);
    // The upper bound is applied last and wins if the two should cross.
    return std::min(std::max(Lerp(current, target, share), least), most);
}

void CamerasController::WatchWindow() {
    const float aspect = The<Screen>().Aspect();
    if (AutoAdaptScreenRes && std::abs(aspect - preScreenAspect) > 0.01f) {
        AdaptScreenRes();
        if (!HaveSpotLight) {
            SetCamerasAspect();
        }
    }
    preScreenAspect = aspect;
}

void CamerasController::SetCamerasAspect() {
    // FinalCamera must be set by now; OnCreate already comes here when AutoAdaptScreenRes is on.
    Resolution = FinalCamera->PixelSize();
    for (const Ref<Camera>& camera : PreProcessCameras) {
        camera->TargetTexture = std::make_shared<Texture>(Resolution.x, Resolution.y);
    }
}

void CamerasController::AdaptScreenRes() {
    // A 4:3 window with a PerformanceAspect of 16:9 gets 1.333 / 1.778 = 0.75 of its height. The
    // cap gives wider windows their full height.
    const float height = std::min(The<Screen>().Aspect() / PerformanceAspect, 1.0f);
    MainCamera().Viewport = Rect::Around(Vec2(0.5f), {1, height});
}

void CamerasController::AdaptStrangeDoorScreenRes() {
    // A 16:9 window gets 1.333 / 1.778 = 0.75 of its width; at 4:3 or narrower the cap keeps all
    // of it.
    const float width = std::min(4.0f / 3 / The<Screen>().Aspect(), 1.0f);
    MainCamera().Viewport = Rect::Around(Vec2(0.5f), {width, 1});
    SetCamerasAspect();
}

void CamerasController::Zoom() {
    // Tweens the field and not a camera, because ApplySize writes the field to the cameras in each
    // frame and would undo a change made there.
    TweenField(this, &CamerasController::orthographicSize, ZoomTargetSize, ZoomSmoothTime)
        .SetEase(ZoomEase);
    if (const Ref<BlurEffect> blur = FinalCamera->GetNode().GetComponent<BlurEffect>()) {
        TweenField(blur, &BlurEffect::BlurRadius, 0, ZoomSmoothTime).SetEase(ZoomEase);
    }
}

void CamerasController::ZoomAtTransform(Ref<Node> target) {
    Zoom();
    // FollowPlayer writes the same position while IsEaseFollowPlayer is on, so the two compete
    // unless following is off.
    TweenPosition(GetNode(), target->Position(), ZoomSmoothTime).SetEase(ZoomEase);
}

void CamerasController::Rotate(Ref<Node> rotateTarget) {
    TweenRotation(GetNode(), rotateTarget->Rotation(), ZoomSmoothTime).SetEase(Ease::OutCubic);
}

void CamerasController::OffsetMapWithPlayerToLeft(float magnification) {
    // With the rig half a designed view to the right of the figure, the figure stands at the left
    // edge.
    Start(RunAhead(magnification, PerformanceSize().x / 2));
}

void CamerasController::OffsetMapWithPlayerToCenter(float magnification) {
    Start(RunAhead(magnification, 0));
}

Routine CamerasController::RunAhead(float magnification, float targetOffset) {
    // Only new ground to the right counts: walking back adds nothing, and neither does covering
    // the same stretch again. With magnification 2, going from a farthest x of 10 to 11 adds 2 to
    // FollowOffset. The last step can overshoot targetOffset, and an offset already there ends the
    // routine at once.
    float farthest = playerTransform->Position().x;
    while (FollowOffset < targetOffset) {
        co_await NextFrame();
        const float x = std::max(playerTransform->Position().x, farthest);
        FollowOffset += (x - farthest) * magnification;
        farthest = x;
    }
}

}  // namespace world

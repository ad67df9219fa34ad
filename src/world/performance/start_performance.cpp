/*
 * Plays a level's opening through a director's pipeline, or skips it by putting the scene into a
 * playable state directly. The base class skips by starting a routine that shows the listed
 * objects at the end of the frame. StartPerformance_3_2 also sets the camera and the player on a
 * skip, and can start its opening by itself; StartPerformance_4_2 uses the base behaviour
 * unchanged.
 */
#include "world/performance/start_performance.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type_info.h"
#include "world/camera/cameras_controller.h"
#include "world/performance/appearable.h"
#include "world/performance/level_director.h"
#include "world/player/player.h"

namespace world {
namespace {

constexpr float PlayingViewSize = 8;

}  // namespace

REGISTER_COMPONENT(StartPerformance);
REGISTER_COMPONENT(StartPerformance_3_2);
REGISTER_COMPONENT(StartPerformance_4_2);

void StartPerformance::Describe(TypeInfo<StartPerformance>& type) {
    type.Field("levelDirector", &StartPerformance::levelDirector);
    type.Field("PipelineName", &StartPerformance::PipelineName);
    type.Field("AutoStart", &StartPerformance::AutoStart);
    type.Field("Cameras", &StartPerformance::Cameras);
    type.Field("player", &StartPerformance::player);
    type.Field("DisappearObjects", &StartPerformance::DisappearObjects);
    type.Operation("StartLevelPerformance", &StartPerformance::StartLevelPerformance);
    // The method is virtual, so this pointer to the base's member still reaches the override in
    // StartPerformance_3_2.
    type.Operation("SkipLevelPerformance", &StartPerformance::SkipLevelPerformance);
}

void StartPerformance::StartLevelPerformance() {
    levelDirector->PlayPipeline(PipelineName);
}

Routine StartPerformance::ShowSilently() {
    // By then they have all started, and hidden themselves.
    co_await EndOfFrame();
    for (const Ref<Node>& node : DisappearObjects) {
        // Nodes without an IMuteAppearable component are passed over and stay as they are.
        if (const Ref<IMuteAppearable> hidden = node->GetComponent<IMuteAppearable>()) {
            hidden->MuteAppear();
        }
    }
}

void StartPerformance_3_2::Describe(TypeInfo<StartPerformance_3_2>& type) {
    type.Base<StartPerformance>();
}

void StartPerformance_3_2::OnCreate() {
    if (AutoStart) {
        StartLevelPerformance();
    }
}

void StartPerformance_3_2::SkipLevelPerformance() {
    // The routine started here waits for the end of the frame, so the camera and the player are
    // set before the hidden objects show.
    StartPerformance::SkipLevelPerformance();
    // No pipeline runs on this path to move the camera or bring the figure in, so both are set
    // outright, with the collider enabled as well as the sprite's colour restored.
    Cameras->GetNode().SetPosition({0, 0});
    Cameras->orthographicSize = PlayingViewSize;
    player->spriteRenderer->SetColor(Color::White());
    player->playerCollider->SetEnabled(true);
}

void StartPerformance_4_2::Describe(TypeInfo<StartPerformance_4_2>& type) {
    type.Base<StartPerformance>();
}

}  // namespace world

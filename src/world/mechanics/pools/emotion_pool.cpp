/*
 * Holds one share of red and hands it every frame to its picture and to the bricks found by tag at
 * creation. Moves such as MoveCycle and DropDown merely tween DividePosition, and OnFrame carries
 * the value on. While the pool is hidden the share follows the colour of the zone instead, and
 * Disappear keeps the earlier one for MuteAppear to return to. Appear is MuteAppear with sound.
 * Cycling depends on a valid list of presets, which OnStart checks before it uses one.
 */
#include "world/mechanics/pools/emotion_pool.h"

#include <stdexcept>

#include "engine/animation/tweens.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_info.h"
#include "world/colour/color_manager.h"
#include "world/mechanics/pools/emotion_brick.h"
#include "world/mechanics/pools/emotion_pool_porpotion_operator.h"
#include "world/needs/sounds.h"
#include "world/performance/calming_beat.h"

namespace world {
namespace {

constexpr std::string_view Hum = "EmotionPool";
constexpr float TurnSeconds = 1;
constexpr float IndicatorSeconds = 0.5f;
constexpr float WaveStepSeconds = 0.5f;
constexpr float DroppedPosition = 0.25f;

void StartHum(float volume) {
    The<Sounds>().Play(Hum, volume, true);
}

void StopHum() {
    // A change of scene has stopped every sound already.
    if (The<Sounds>().IsPlaying(Hum)) {
        The<Sounds>().Stop(Hum, 0.5f);
    }
}

// The target is reckoned from the rotation at the time of the call: from 90, a direction of 1
// leads to 0. A call halfway there, at 45, would end at -45 and leave the node askew, which is why
// Rotate turns away calls during a turn.
Tween TurnByQuarters(Node& node, int direction) {
    return TweenRotation(node, node.Rotation() - direction * 90, TurnSeconds);
}

}  // namespace

REGISTER_COMPONENT(EmotionPool);

void EmotionPool::Describe(TypeInfo<EmotionPool>& type) {
    type.Field("DividePosition", &EmotionPool::DividePosition).Within(0, 1);
    type.Field("DividePositions", &EmotionPool::DividePositions).Within(0, 1);
    type.Field("PositionIndex", &EmotionPool::PositionIndex);
    type.Field("DivideCount", &EmotionPool::DivideCount);
    type.Field("RedRenderer", &EmotionPool::RedRenderer);
    type.Field("Duration", &EmotionPool::Duration);
    type.Field("DisappearOnAwake", &EmotionPool::DisappearOnAwake);
    type.Field("AppearDuration", &EmotionPool::AppearDuration);
    type.Field("mute", &EmotionPool::mute);
    type.Setter("Mute", &EmotionPool::SetMute);
    type.Query("IsNextDecrease", &EmotionPool::IsNextDecrease);
    type.Query("isPlaying", &EmotionPool::isPlaying);
    type.Query("isHiding", &EmotionPool::isHiding);
    type.Operation("MoveCycle", &EmotionPool::MoveCycle);
    type.Operation(
        "SmoothSetDividePosition",
        +[](EmotionPool& pool, float position) { pool.SmoothSetDividePosition(position); });
    type.Operation(
        "SmoothSetDividePosition", +[](EmotionPool& pool, float position, float time, Ease ease) {
            pool.SmoothSetDividePosition(position, time, ease);
        });
    type.Operation("DropDown", &EmotionPool::DropDown);
    type.Operation("FrequentlyWave", &EmotionPool::FrequentlyWave);
    type.Operation("Rotate", &EmotionPool::Rotate);
    type.Operation("RotateCycle", &EmotionPool::RotateCycle);
    type.Operation("SetBricks", &EmotionPool::SetBricks);
    type.Operation("Appear", &EmotionPool::Appear);
    type.Operation("Disappear", &EmotionPool::Disappear);
    type.Operation("MuteAppear", &EmotionPool::MuteAppear);
}

void EmotionPool::OnCreate() {
    for (const Ref<Node>& node : The<Scenes>().FindAllByTag(EmotionBrick::Tag)) {
        emotionBricks.push_back(node->GetComponent<EmotionBrick>());
    }
}

void EmotionPool::OnStart() {
    // Comes before the line that indexes the list, which an empty list or a stray index would take
    // out of bounds.
    if (!HasPresets()) {
        throw std::invalid_argument(
            "DividePositions must hold at least two values, and PositionIndex point at one");
    }
    // Set ahead of Disappear, which saves this value as the share to come back to.
    DividePosition = DividePositions[PositionIndex];
    SetIndicators(0);
    if (DisappearOnAwake) {
        Disappear();
    } else if (!mute) {
        StartHum(1);
    }
}

void EmotionPool::OnFrame() {
    if (isHiding) {
        const ColorType zone = ColorManager::Instance->PositionColor(GetNode().Position());
        // A hidden pool takes on the zone's colour whole: no red in a black zone, and full red
        // otherwise.
        DividePosition = zone == ColorType::Black ? 0 : 1;
    }
    SetBricks();
}

void EmotionPool::OnDestroy() {
    StopHum();
}

void EmotionPool::SetBricks() {
    RedRenderer->OwnMaterial().SetFloat("_Phase", DividePosition);
    for (const Ref<EmotionBrick>& brick : emotionBricks) {
        brick->SetPosition(DividePosition);
    }
}

void EmotionPool::SetMute(bool value) {
    mute = value;
    if (mute) {
        StopHum();
    }
}

bool EmotionPool::HasPresets() const {
    return DividePositions.size() >= 2 && PositionIndex >= 0 &&
           PositionIndex < std::ssize(DividePositions);
}

// With three presets the index runs 0, 1, 2, 1, 0. At 2 going up, onward would be 3, so the step
// goes back to 1. This needs two presets at least, since with one the step back would leave the
// list as well.
int EmotionPool::NextIndex() const {
    const int onward = PositionIndex + CycleDirection;
    const bool leavesList = onward < 0 || onward >= std::ssize(DividePositions);
    return leavesList ? PositionIndex - CycleDirection : onward;
}

bool EmotionPool::IsNextDecrease() const {
    // Equal neighbours do not count as a decrease. HasPresets comes first, so a bad index is not
    // used on the list.
    return HasPresets() && DividePositions[NextIndex()] < DividePositions[PositionIndex];
}

void EmotionPool::SetIndicators(float duration) {
    // Looked up on first use and then kept; while none are found, each call searches again.
    if (emotionPoolOperators.empty()) {
        emotionPoolOperators = The<Scenes>().FindComponents<EmotionPoolPorpotionOperator>();
    }
    for (const Ref<EmotionPoolPorpotionOperator>& indicator : emotionPoolOperators) {
        // One on a switch that works only once goes with it.
        if (indicator) {
            indicator->SetSprite(IsNextDecrease(), duration);
        }
    }
}

void EmotionPool::MoveCycle() {
    if (!HasPresets()) {
        return;
    }
    // Chosen before PositionIndex moves on, because IsNextDecrease speaks of the step still to
    // come.
    PlayEffect(IsNextDecrease() ? "EmotionPool_Black" : "EmotionPool_Red");
    const int next = NextIndex();
    // Comes out as 1 or -1, and has to be taken before PositionIndex changes. A step from 2 to 1
    // gives -1, so the following ones go on downward.
    CycleDirection = next - PositionIndex;
    PositionIndex = next;
    SmoothSetDividePosition(DividePositions[next], Duration, Ease::OutSine);
}

Tween EmotionPool::SmoothSetDividePosition(float position, float duration, Ease ease) {
    return TweenField(this, &EmotionPool::DividePosition, position, duration)
        .SetEase(ease)
        .OnComplete([this] { SetIndicators(IndicatorSeconds); });
}

// PositionIndex stays put, so a later MoveCycle counts on from the old preset, not from the
// position reached here.
void EmotionPool::SmoothSetDividePosition(float position) {
    TweenField(this, &EmotionPool::DividePosition, position, Duration).SetEase(Ease::OutSine);
}

void EmotionPool::DropDown() {
    TweenField(this, &EmotionPool::DividePosition, DroppedPosition, 1).SetEase(Ease::OutBounce);
}

void EmotionPool::FrequentlyWave(float duration) {
    if (!HasPresets()) {
        return;
    }
    Start(CalmingBeat(duration, [this] {
        // A beat heads for the current preset and then moves the index on, so the first one makes
        // for the preset already selected. The index wraps at the end: three presets run 0, 1, 2,
        // 0, where MoveCycle would turn back to 1.
        SmoothSetDividePosition(DividePositions[PositionIndex], WaveStepSeconds, Ease::OutSine);
        PositionIndex = (PositionIndex + 1) % static_cast<int>(DividePositions.size());
    }));
}

void EmotionPool::Rotate(int direction) {
    const double now = The<Time>().Now();
    // A second must have passed and the picture's own turn must have ended. As lastRotateTime
    // starts at -1, the first turn is open as soon as the time is above 0.
    if (now <= lastRotateTime + TurnSeconds || isPlaying) {
        return;
    }
    lastRotateTime = now;
    isPlaying = true;
    TurnByQuarters(GetNode(), direction).EndWith(this).OnComplete([this] { isPlaying = false; });
    for (const Ref<EmotionBrick>& brick : emotionBricks) {
        TurnByQuarters(brick->GetNode(), direction);
    }
    PlayEffect("EmotionPool_Rotate");
}

void EmotionPool::RotateCycle(int direction) {
    Rotate(cycle ? -direction : direction);
    cycle = !cycle;
}

void EmotionPool::Appear() {
    MuteAppear();
    StartHum(0.5f);
    PlayEffect("EmotionPool_Appear");
}

void EmotionPool::Disappear() {
    // A pool that is hidden already holds the zone's colour, which is not worth returning to.
    if (!std::exchange(isHiding, true)) {
        presetDividePosition = DividePosition;
    }
    // A reappearance begun shortly before would otherwise make the hidden bricks solid again.
    solidifying.Stop();
    for (const Ref<EmotionBrick>& brick : emotionBricks) {
        brick->Hide();
    }
    RedRenderer->OwnMaterial().SetFloat("_DisappearAmount", 1);
}

void EmotionPool::MuteAppear() {
    RedRenderer->OwnMaterial().SetFloat("_DisappearAmount", 0);
    // While this is set OnFrame writes the zone's colour over the share, and the tween below would
    // not show.
    isHiding = false;
    SmoothSetDividePosition(presetDividePosition, Duration, Ease::OutSine);
    SetIndicators(0);
    for (const Ref<EmotionBrick>& brick : emotionBricks) {
        brick->Appear(Duration);
    }
    // With the default times the bricks hold after about 0.67 seconds, before their fade of one
    // second is over. The handle is kept so that Disappear can call this off.
    solidifying = After(AppearDuration / 3, [this] {
        for (const Ref<EmotionBrick>& brick : emotionBricks) {
            brick->Solidify();
        }
    });
}

}  // namespace world

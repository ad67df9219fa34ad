/*
 * Moves a row of black bricks as a wave that is symmetrical about a centre, with flat red bricks
 * in the gaps between them. While active is set, each physics step places both colours afresh and
 * recomputes the black heights from the time and the curve. Joining the wave, resetting the
 * offsets and growing the bricks into walls are tweens around that loop. The wall steps need the
 * loop to be off, because it would overwrite their scales.
 */
#include "world/mechanics/grounds/puzzle_bricks.h"

#include "engine/animation/tweens.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_info.h"
#include "world/player/player.h"

namespace world {
namespace {

/// Only the bricks that come this near to the middle are solid.
constexpr float SolidReach = 3.75f;
constexpr float LevelHeight = 2;
constexpr float WallHeight = 8.5f;
constexpr float RestingOffset = 0.65f;
constexpr int BlackWallOrder = -5;

}  // namespace

REGISTER_COMPONENT(PuzzleBrick);
REGISTER_COMPONENT(PuzzleBricks);

void PuzzleBricks::Describe(TypeInfo<PuzzleBricks>& type) {
    type.Field("BlackBricks", &PuzzleBricks::BlackBricks);
    type.Field("RedBricks", &PuzzleBricks::RedBricks);
    type.Field("Width", &PuzzleBricks::Width);
    type.Field("Gap", &PuzzleBricks::Gap);
    type.Field("Speed", &PuzzleBricks::Speed);
    type.Field("PositionOffset", &PuzzleBricks::PositionOffset);
    type.Field("CenterOffset", &PuzzleBricks::CenterOffset);
    type.Field("AmplitudeOffset", &PuzzleBricks::AmplitudeOffset);
    type.Field("Amplitude", &PuzzleBricks::Amplitude);
    type.Field("Frequency", &PuzzleBricks::Frequency);
    type.Field("Phase", &PuzzleBricks::Phase);
    type.Field("animationCurve", &PuzzleBricks::animationCurve);
    type.Property("Active", &PuzzleBricks::Active, &PuzzleBricks::SetActive);
    type.Operation("SetBricks", &PuzzleBricks::SetBricks);
    type.Operation("ResetPosition", &PuzzleBricks::ResetPosition);
    type.Operation("ExpendY", &PuzzleBricks::ExpendY);
    type.Operation("RedExpendX", &PuzzleBricks::RedExpendX);
    type.Operation("BlackExpendX", &PuzzleBricks::BlackExpendX);
}

void PuzzleBricks::OnStart() {
    for (const Ref<Node>& brick : BlackBricks) {
        collider2Ds.push_back(brick->GetComponent<Collider>());
    }
}

void PuzzleBricks::OnPhysicsStep() {
    if (active) {
        // Placing comes before WaveHeight, which reads the brick's local x.
        PlaceBlackBricks();
        for (const Ref<Node>& brick : BlackBricks) {
            brick->SetLocalScale({Width, WaveHeight(*brick, 0)});
        }
        PlaceRedBricks();
    }
    for (const Ref<Collider>& collider : collider2Ds) {
        const float fromMiddle = std::abs(collider->GetNode().LocalPosition().x);
        // Applies whether or not the wave is active. The brick's near edge decides: with Width
        // 0.5, a brick is solid up to 4 from the middle.
        collider->SetEnabled(fromMiddle <= Width / 2 + SolidReach);
    }
}

void PuzzleBricks::Place(Node& brick, float place) const {
    // Place numbers count from the left, and the middle of the row lands on PositionOffset. With 5
    // bricks, Width 1 and Gap 0.5, place 0 is 3 to the left of it and place 1 is 1.5 to the left.
    // A red brick at place 0.5 falls midway between them, at 2.25.
    const float middlePlace = static_cast<float>(std::ssize(BlackBricks) - 1) / 2;
    const float x = PositionOffset + (Width + Gap) * (place - middlePlace);
    brick.SetPosition(GetNode().Position() + Vec2(x, 0));
}

void PuzzleBricks::PlaceBlackBricks() const {
    for (size_t i = 0; i < BlackBricks.size(); ++i) {
        Place(*BlackBricks[i], static_cast<float>(i));
    }
}

void PuzzleBricks::PlaceRedBricks() const {
    for (size_t i = 0; i < RedBricks.size(); ++i) {
        Place(*RedBricks[i], static_cast<float>(i) + 0.5f);
        // As wide as the gap but without height, so red stays unseen until ExpendY raises it.
        RedBricks[i]->SetLocalScale({Gap, 0});
    }
}

float PuzzleBricks::WaveHeight(const Node& brick, float secondsAhead) const {
    const float time = static_cast<float>(The<Time>().Now()) + secondsAhead;
    // Measured from PositionOffset + CenterOffset in local space; bricks equally far on either
    // side get the same height.
    const float fromCentre = std::abs(brick.LocalPosition().x - PositionOffset - CenterOffset);
    return AmplitudeOffset +
           Amplitude * animationCurve.Evaluate(Frequency * fromCentre + Phase + Speed * time);
}

// Active still reads false after this is given true, until the bricks have reached the wave.
void PuzzleBricks::SetActive(bool value) {
    if (value) {
        JoinWave();
    } else {
        active = false;
    }
}

// Grows each brick to the height the wave will have there when the tween ends, so the physics step
// can take over without a jump. Frequency 2 and Speed 4 take 0.5 seconds; a negative quotient is
// cut to 0.
void PuzzleBricks::JoinWave() {
    // A wave that stands still would never arrive.
    const float seconds = Speed == 0 ? 0 : std::max(Frequency / Speed, 0.0f);
    PlaceBlackBricks();
    for (const Ref<Node>& brick : BlackBricks) {
        TweenScaleY(brick, WaveHeight(*brick, seconds), seconds)
            .OnPhysicsSteps()
            .EndWith(this)
            .OnComplete([this] { active = true; });
    }
}

// Sets a still row of equal height, without reading the curve or the time.
void PuzzleBricks::SetBricks() {
    PlaceBlackBricks();
    for (const Ref<Node>& brick : BlackBricks) {
        brick->SetLocalScale({Width, LevelHeight});
    }
    PlaceRedBricks();
}

void PuzzleBricks::ResetPosition(float duration) {
    const Ease ease = Ease::InOutQuad;
    // The two offsets end as opposites and cancel out, which brings the wave's centre to local x 0
    // while the player moves to x 0. The bricks follow PositionOffset only while the wave is
    // active.
    TweenField(this, &PuzzleBricks::PositionOffset, RestingOffset, duration).SetEase(ease);
    TweenField(this, &PuzzleBricks::CenterOffset, -RestingOffset, duration).SetEase(ease);
    TweenX(The<Scenes>().FindByTag(Player::Tag), 0, duration).SetEase(ease);
}

void PuzzleBricks::ExpendY(float duration) {
    // Otherwise the next physics step would reset the heights being tweened.
    active = false;
    for (const auto& bricks : {RedBricks, BlackBricks}) {
        for (const Ref<Node>& brick : bricks) {
            // The bricks finish unevenly: a duration of 2 gives 1.5 to 2 seconds each. The
            // duration should be at least 0.5, or the range reaches below zero.
            const float seconds = The<Random>().Range(duration - 0.5f, duration);
            TweenScaleY(brick, WallHeight, seconds).SetEase(Ease::InQuad);
        }
    }
}

// Widens the red bricks to the distance between neighbours, so they close into a wall. Neither
// this nor BlackExpendX clears active, so ExpendY or SetActive(false) has to come first.
void PuzzleBricks::RedExpendX(float duration) {
    for (const Ref<Node>& brick : RedBricks) {
        TweenScaleX(brick, Gap + Width, duration).SetEase(Ease::OutSine);
    }
}

void PuzzleBricks::BlackExpendX(float duration) {
    for (const Ref<Node>& brick : BlackBricks) {
        // Starts at full height and no width, so the black wall opens sideways from the middle of
        // each brick.
        brick->SetLocalScale({0, WallHeight});
        // Draws the black bricks behind sprites of a higher order.
        brick->GetComponent<SpriteRenderer>()->SortingOrder = BlackWallOrder;
        TweenScaleX(brick, Gap + Width, duration).SetEase(Ease::OutSine);
    }
}

}  // namespace world

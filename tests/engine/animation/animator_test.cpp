/*
 * Drives an Animator frame by frame through controllers written as YAML and checks its state and
 * what its clips write to the nodes. Load stores the controller as an asset, builds node A with a
 * child Body and steps once; the tests then set parameters or call Play and step on. A step is
 * 1/60 second, so 30 steps make half a second. Mistakes in a controller are expected in the app's
 * log, not as exceptions.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/animation/animator_controller.h"
#include "engine/core/services.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine/test_app.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// A list under When needs all its conditions. The transition of Flinch has none, so it is taken
// when the half-second clip has run out.
constexpr const char* Figure = R"(
Parameters: {IsMoving: false, IsOnGround: true, Slope: 0, Hit: trigger}
States:
  Idle:
    Transitions:
      - {To: Climb, When: [IsMoving, Slope > 0]}
      - {To: Fall, When: not IsOnGround}
  Climb:
    Length: 0.5
    Transitions: {To: Idle, When: not IsMoving, After: end}
  Fall:
    Transitions: {To: Idle, When: IsOnGround}
  Flinch:
    Keys: {rotation: {0: 10, 0.5: 0}}
    Transitions: {To: Idle}
AnyState:
  - {To: Flinch, When: Hit}
)";

struct Animators : testing::Test {
    /// The animator has shown its first frame when this returns.
    void Load(std::string_view controller) {
        app.WriteAsset("Animation/Test.yaml", controller);
        app.LoadScene(R"(
- name: A
  Animator: {Controller: Animation/Test}
  children: [{name: Body, SpriteRenderer: }]
)");
        node = app.NodeAt("A");
        animator = app.Get<Animator>("A");
        body = app.Get<SpriteRenderer>("Body");
        app.Step();
    }

    std::string StateAfter(int frames) {
        app.Step(frames);
        return animator->StateName();
    }

    support::TestApp app;
    Ref<Node> node;
    Ref<Animator> animator;
    Ref<SpriteRenderer> body;
};

TEST_F(Animators, TransitionsWaitForAllConditionsAndTheirTime) {
    Load(Figure);
    animator->SetBool("IsMoving", true);
    EXPECT_EQ(StateAfter(2), "Idle");
    animator->SetInteger("Slope", 1);
    EXPECT_EQ(StateAfter(1), "Climb");
    animator->SetBool("IsMoving", false);
    // Climb may be left only at its end: 0.5 s are 30 frames, so 29 still show Climb although
    // IsMoving is already false.
    EXPECT_EQ(StateAfter(29), "Climb");
    EXPECT_EQ(StateAfter(1), "Idle");

    // Play enters Fall although IsOnGround is true, and the state gets one frame before its
    // transition leads back to Idle.
    animator->Play("Fall");
    EXPECT_EQ(StateAfter(1), "Fall");
    EXPECT_EQ(StateAfter(1), "Idle");
}

TEST_F(Animators, ATriggerRestartsItsStateOnceButPlayDoesNot) {
    Load(Figure);
    animator->SetTrigger("Hit");
    app.Step(16);
    animator->Play("Flinch");
    // The first of the 16 steps enters Flinch at time 0 and the other 15 bring it to 0.25 s. Play
    // must not reset that time, while the next trigger starts the state over at rotation 10.
    EXPECT_NEAR(animator->StateTime(), 0.25f, 1e-4);
    animator->SetTrigger("Hit");
    app.Step();
    EXPECT_EQ(node->LocalRotation(), 10);
    EXPECT_EQ(StateAfter(30), "Idle");
    EXPECT_EQ(node->LocalRotation(), 0);
}

TEST_F(Animators, HoldWhenDisabledOrPausedAndResetWhenDeactivated) {
    Load(Figure);
    animator->Play("Flinch");
    animator->SetEnabled(false);
    EXPECT_EQ(StateAfter(60), "Flinch");
    animator->SetEnabled(true);
    The<Time>().SetScale(0);
    EXPECT_EQ(StateAfter(60), "Flinch");
    // Real time ignores the scale of 0, and at double speed the half-second clip is over after 15
    // frames.
    animator->RealTime = true;
    animator->Speed = 2;
    EXPECT_EQ(StateAfter(15), "Idle");

    animator->Play("Climb");
    animator->SetTrigger("Hit");
    // Deactivating drops both the current state and the waiting trigger; a surviving Hit would
    // lead to Flinch instead of Idle.
    node->SetActive(false);
    app.Step();
    node->SetActive(true);
    EXPECT_EQ(StateAfter(2), "Idle");
}

TEST_F(Animators, ANewControllerKeepsTheParameters) {
    Load("{Parameters: {IsOnGround: true}, States: {Only: }}");
    // This false has to outlive the change of controller, because the default of true in Figure
    // would keep the animator in Idle.
    animator->SetBool("IsOnGround", false);
    animator->SetController(std::make_shared<AnimatorController>(Data::Parse(Figure, "figure")));
    EXPECT_EQ(StateAfter(2), "Fall");
}

TEST_F(Animators, ClipsBlendNumbersStepTheRestAndThenLetGo) {
    Load(R"(
States:
  Show:
    Keys:
      Body:scale: {0: 1, 1 InQuad: [5, 9]}
      Body:SpriteRenderer.Color: {1: "#00000000"}
      Body:material._Amount: {0: 0, 1: 2}
      Body:SpriteRenderer.SortingOrder: {0.25: 3, 1: 9}
      Body:SpriteRenderer.Sprite: {Frames: [Sprite/Square, Sprite/Circle], Rate: 2}
      Body:tag: {Frames: Step_11..08, Rate: 4}
)");
    EXPECT_EQ(body->SortingOrder, 0);
    // Half-way, InQuad gives 0.5² = 0.25, so the y scale is 1 + 8 × 0.25 = 3. Color has no key at
    // 0 and blends from the sprite's own alpha of 1. SortingOrder does not blend and holds 3 until
    // its next key. At 4 frames a second the tag is at index 2 of 11, 10, 09, 08.
    app.Step(30);
    EXPECT_NEAR(body->GetNode().LocalScale().y, 3, 1e-4);
    EXPECT_NEAR(body->Alpha(), 0.5f, 1e-4);
    EXPECT_NEAR(body->OwnMaterial().GetFloat("_Amount"), 1, 1e-4);
    EXPECT_EQ(body->SortingOrder, 3);
    EXPECT_EQ(body->GetSprite(), The<Resources>().Load<Sprite>("Sprite/Circle"));
    EXPECT_EQ(body->GetNode().Tag(), "Step_09");

    app.Step(30);
    EXPECT_TRUE(animator->IsStateOver());
    // Once the clip is over it no longer writes, so a value set by hand stays.
    body->SetAlpha(1);
    app.Step();
    EXPECT_EQ(body->Alpha(), 1);
}

TEST_F(Animators, EventsComeRoundAndMayEndTheStateOrTheNode) {
    Load(R"(
States:
  Tick: {Loop: true, Length: 0.5, Events: {0.25: "Body:x 1"}}
  Leave: {Events: {0.001: Animator.Play End, 0.002: "Body:y 1"}}
  End: {Keys: {Body:x: {0: 0, 1: 1}}, Events: {0.1: "Body:Destroy", 0.5: Destroy}}
)");
    for (int lap = 0; lap < 3; ++lap) {
        // 14 steps reach 0.233 s, just short of the event at 0.25 s; 16 more complete the lap of
        // 30 frames.
        app.Step(14);
        EXPECT_EQ(body->GetNode().Position().x, 0);
        app.Step(16);
        EXPECT_EQ(body->GetNode().Position().x, 1);
        body->GetNode().SetX(0);
    }
    animator->Play("Leave");
    EXPECT_EQ(StateAfter(3), "End");
    // Both events of Leave fall into the same frame, but the first one changes the state, so the
    // second must not run.
    EXPECT_EQ(body->GetNode().Position().y, 0);
    // End still has keys for Body:x after its event at 0.1 s has destroyed Body, and must
    // nevertheless reach the Destroy at 0.5 s.
    app.Run(1);
    EXPECT_FALSE(node);
}

TEST_F(Animators, MistakesAreLoggedWithTheirPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"{Transitions: {To: Nowhere}}", "Nowhere"},
        {"{Transitions: {To: S, When: Unknown}}", "Unknown"},
        {"{Keys: {Nobody:x: 1}}", "Nobody"},
        {"{Keys: {x: {1: 0, 0.5: 1}}}", "rise"},
        {"{Keys: {x: {1 Swiftly: 0}}}", "Swiftly"},
        {"{Lop: true}", "Lop"},
    };
    for (const auto& [state, word] : cases) {
        app.LoadScene(std::string("- Animator:\n    Controller: {States: {S: ") + state + "}}");
        app.Step(2);
        EXPECT_THAT(app.log.TakeErrors(), ElementsAre(AllOf(HasSubstr(":2"), HasSubstr(word))));
    }
    Load(Figure);
    animator->Play("Dance");
    EXPECT_THAT(app.log.TakeErrors(), ElementsAre(HasSubstr("Dance")));
}

}  // namespace
}  // namespace engine

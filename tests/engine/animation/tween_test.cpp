/*
 * Runs tweens on two nodes, A with a sprite and B without, and checks values, clocks, callbacks,
 * loops, sequences and lifetime. Note returns a callback that adds a word to calls, which shows
 * what ran and in which order. A step is 1/60 second. Where no ease is set, the expected values
 * follow 1 − (1 − t)², so half the time gives 0.75 of the way.
 */
#include <gmock/gmock.h>

#include "engine/animation/tweens.h"
#include "engine/core/curve.h"
#include "engine/core/services.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine/test_app.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Tweens : testing::Test {
    Tweens() {
        app.LoadScene("[{name: A, SpriteRenderer: }, {name: B}]");
        a = app.NodeAt("A");
        b = app.NodeAt("B");
    }

    // The callback holds a pointer to the fixture, so it must not run after the fixture is gone.
    std::function<void()> Note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }

    support::TestApp app;
    Ref<Node> a;
    Ref<Node> b;
    std::vector<std::string> calls;
};

TEST_F(Tweens, StartFromTheValueAfterTheDelayAndEndOnTime) {
    const Tween tween = TweenX(a, 0.3f, 1).SetDelay(0.5f).OnComplete(Note("complete"));
    app.Step(15);
    // The start value is read when the delay is over, so this move counts: half-way the tween is
    // at 4.3 − 4 × 0.75 = 1.3.
    a->SetPosition({4.3f, 7});
    app.Step(45);
    EXPECT_NEAR(a->Position().x, 1.3f, 1e-4);
    app.Step(29);
    EXPECT_TRUE(tween.IsPlaying());
    app.Step();
    EXPECT_EQ(a->Position(), Vec2(0.3f, 7));
    EXPECT_TRUE(tween.IsDone());
    app.Step(5);
    EXPECT_THAT(calls, ElementsAre("complete"));
}

TEST_F(Tweens, EachKeepsItsOwnClock) {
    TweenX(a, 1, 1).OnPhysicsSteps().OnUpdate([&] { EXPECT_TRUE(The<Time>().InPhysicsStep()); });
    TweenY(a, 1, 1);
    TweenX(b, 1, 1).InRealTime();
    // A duration of 0 needs no time to pass, so this tween ends even while scaled time stands
    // still.
    TweenY(b, 1, 0);
    The<Time>().SetScale(0);
    app.Run(1);
    EXPECT_EQ(a->Position(), Vec2(0, 0));
    EXPECT_EQ(b->Position(), Vec2(1, 1));
    The<Time>().SetScale(2);
    app.Run(0.5);
    EXPECT_EQ(a->Position(), Vec2(1, 1));
}

TEST_F(Tweens, ReachColoursAndMaterialsOfAnInactiveNode) {
    const auto sprite = app.Get<SpriteRenderer>("A");
    const auto shared = std::make_shared<Material>();
    sprite->SetMaterial(shared);
    a->SetActive(false);
    TweenAlpha(sprite, 0, 1).SetEase(Curve({{0, 0}, {0.5f, 0.1f}, {1, 1}}));
    TweenMaterialFloat(sprite, "_Amount", 1, 0.5f);
    app.Run(0.5);
    // The curve gives 0.1 at half time, so alpha has gone from 1 to 0.9.
    EXPECT_NEAR(sprite->Alpha(), 0.9f, 1e-4);
    EXPECT_EQ(sprite->OwnMaterial().GetFloat("_Amount"), 1);
    // The tween writes to the sprite's own material, leaving the one it may share with others
    // unchanged.
    EXPECT_FALSE(shared->Has("_Amount"));
}

TEST_F(Tweens, DieWithTheirTargetOrOwnerAlsoFromInside) {
    const auto sprite = app.Get<SpriteRenderer>("A");
    // Destroying A from its own update must end this tween before OnComplete, and with it the
    // tween on A's sprite and the one on B that EndWith ties to that sprite.
    TweenX(a, 1, 0).OnUpdate([&] { a->DestroyNow(); }).OnComplete(Note("own target"));
    TweenAlpha(sprite, 0, 0).OnComplete(Note("component"));
    TweenX(b, 1, 1).EndWith(sprite).OnComplete(Note("owner"));
    app.Run(2);
    EXPECT_THAT(calls, ElementsAre());
    EXPECT_EQ(b->Position().x, 0);
    EXPECT_THROW(TweenX(a, 1, 1), std::runtime_error);
}

TEST_F(Tweens, CanBeKilledByTargetOrAllFromInside) {
    TweenX(a, 1, 1);
    KillTweens(a);
    TweenX(b, 1, 0).OnComplete([&] {
        // This ends the sequence on B too, so y stays 0 there, but the tween started right after
        // it must live on.
        KillAllTweens();
        TweenY(a, 5, 0.1f);
    });
    Sequence(b).Append(TweenY(b, 1, 1)).OnComplete(Note("sequence"));
    app.Run(2);
    EXPECT_EQ(a->Position(), Vec2(0, 5));
    EXPECT_EQ(b->Position(), Vec2(1, 0));
    EXPECT_THAT(calls, ElementsAre());
}

TEST_F(Tweens, AnExceptionEndsOnlyItsCallOrItsTween) {
    TweenBetween(a, 0.f, 1, 1, [](float) { throw std::runtime_error("setter"); });
    TweenX(b, 1, 0).OnUpdate([] { throw std::runtime_error("call"); }).OnComplete(Note("complete"));
    app.Step(3);
    // A throwing setter ends its tween, hence one error in three frames. A throwing callback costs
    // just that call, and the tween still completes.
    EXPECT_THAT(app.log.TakeErrors(), ElementsAre(HasSubstr("/A: setter"), HasSubstr("/B: call")));
    EXPECT_THAT(calls, ElementsAre("complete"));
}

TEST_F(Tweens, TurnTheShortWayPauseAndRewindSmoothly) {
    // From 0 the short way to 270 is 90 degrees backwards, so half-way the angle is 315 and not
    // 135.
    TweenRotation(a, 270, 1)
        .SetEase(Ease::Linear)
        .OnComplete(Note("complete"))
        .OnRewind(Note("rewind"));
    app.Run(0.5);
    PauseTweens(a);
    app.Run(1);
    EXPECT_NEAR(a->Rotation(), 315, 1e-2);
    // Rewinding takes as long as was played, here 0.5 s: after 0.25 s the angle is 337.5, then 0.
    // OnRewind is called instead of OnComplete.
    SmoothRewindTweens(a);
    app.Run(0.25);
    EXPECT_NEAR(a->Rotation(), 337.5f, 1e-2);
    app.Run(0.25);
    EXPECT_EQ(a->Rotation(), 0);
    app.Run(2);
    EXPECT_THAT(calls, ElementsAre("rewind"));
}

TEST_F(Tweens, Loop) {
    const Tween yoyo = TweenX(a, 1, 0.5f).SetLoops(2, LoopMode::Yoyo);
    const Tween endless = TweenX(b, 1, 0.5f).SetEase(Ease::Linear).SetLoops(Tween::Forever);
    app.Run(1.25);
    EXPECT_TRUE(yoyo.IsDone());
    // The second Yoyo loop runs backwards, so the tween ends where it began.
    EXPECT_EQ(a->Position().x, 0);
    EXPECT_NEAR(b->Position().x, 0.5f, 1e-4);
    // After 2.5 laps the rewind covers just the current half lap, so 0.25 s is enough.
    endless.SmoothRewind();
    app.Run(0.25);
    EXPECT_TRUE(endless.IsDone());
}

TEST_F(Tweens, ASequenceHandsOnValuesAndSkipsNoPart) {
    Sequence(a)
        .Append(TweenX(a, 2, 0.5f).OnComplete(Note("there")))
        .Join(TweenY(a, 1, 0.25f))
        .AppendInterval(0.5f)
        .AppendCall(Note("call"))
        .Append(TweenX(a, 1, 1).SetEase(Ease::Linear))
        .OnComplete(Note("complete"));
    // Its tween is shorter than a frame, yet it must run in full before the call after it.
    Sequence(b).Append(TweenX(b, 1, 0.001f)).AppendCall(Note("short"));
    app.Run(0.75);
    EXPECT_EQ(a->Position(), Vec2(2, 1));
    // The last part starts at 1 s from the 2 that the first part left behind, so at 1.5 s x is
    // half-way to 1.
    app.Run(0.75);
    EXPECT_NEAR(a->Position().x, 1.5f, 1e-4);
    app.Run(0.5);
    EXPECT_THAT(calls, ElementsAre("short", "there", "call", "complete"));
}

TEST_F(Tweens, ASequenceRepeatsAndRewinds) {
    const Tween sequence = Sequence(a)
                               .Append(TweenX(a, 2, 0.25f))
                               .Append(TweenX(a, 5, 0.25f).OnComplete(Note("lap")))
                               .SetLoops(Tween::Forever);
    // Two laps of 0.5 s are complete and the third is 0.4 s in, so the rewind is done within 0.5 s
    // and passes back through both parts.
    app.Run(1.4);
    EXPECT_THAT(calls, ElementsAre("lap", "lap"));
    sequence.SmoothRewind();
    app.Run(0.5);
    EXPECT_TRUE(sequence.IsDone());
    EXPECT_NEAR(a->Position().x, 0, 1e-4);
}

TEST_F(Tweens, ShakesStayWithinTheirStrengthAndTakeThemselvesBack) {
    a->SetPosition({3, 1});
    b->SetLocalRotation(30);
    ShakePosition(a, 1, {.strength = 0.5f});
    ShakeRotation(b, 1, {.strength = 10});
    float farthest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        app.Step();
        farthest = std::max(farthest, glm::distance(a->Position(), Vec2(3, 1)));
        EXPECT_NEAR(b->LocalRotation(), 30, 10.001);
    }
    EXPECT_NEAR(farthest, 0.5f, 1e-3);
    EXPECT_NE(b->LocalRotation(), 30);
    // A shake takes back only its own offset, so a move made meanwhile is kept: (3, 1) + (2, 0) =
    // (5, 1).
    a->Translate({2, 0});
    app.Run(0.5);
    EXPECT_NEAR(glm::distance(a->Position(), Vec2(5, 1)), 0, 1e-5);
    EXPECT_EQ(b->LocalRotation(), 30);
}

}  // namespace
}  // namespace engine

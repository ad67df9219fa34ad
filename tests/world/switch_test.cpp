/*
 * Tests the parts that a figure operates or rides: switches, the signals they send, rotators and
 * movers. Scenes are put together from text, with OnAFloor supplying figure, camera and ground,
 * and CountedSwitch adding a switch whose signals advance a wheel sound step. Operations turns
 * that step into the number of signals sent so far. Most switch tests walk the figure into the
 * zone with WalkToTheSwitch and then compare this running total, which is not reset within a game.
 */
#include <gmock/gmock.h>

#include "support/game/playtest.h"

namespace {

/// A figure at the origin, on a floor at y = -0.5.
std::string OnAFloor(std::string_view nodes) {
    // The text ends with a line break, so `nodes` must begin a list item of its own at the same
    // depth.
    return std::string(R"(
- template: Prefab/Player
- template: Prefab/CameraRig
- {template: Prefab/Ground, at: [0, -0.5], SolidSprite: {Width: 40}}
)") + std::string(nodes);
}

/// The wheel sounds' step serves as a counter of cyan signals, from 1.
std::string CountedSwitch(std::string_view fields = "") {
    // `fields` is pasted inside the Operator's braces, so it must be a list of pairs without
    // braces. The result ends without a line break, and a caller that adds nodes has to begin with
    // one.
    return OnAFloor(R"(
- template: Prefab/WheelAudio
- template: Prefab/Switch
  at: [3, -0.5]
  BoxCollider: {Size: [2, 8]}
  Operator: {SignalSenders: [{targets: [WheelAudio]}], )" +
                    std::string(fields) + "}");
}

// The switch stands at x = 3 with a zone 2 wide, so a figure past 2.8 is well inside it.
constexpr std::string_view WalkToTheSwitch = "hold right\nuntil Player:x > 2.8\nrelease right";

int Operations(const support::Playtest& game) {
    return static_cast<int>(game.Number("WheelAudio.CurrentStep")) - 1;
}

TEST(Switch, WorksOnlyForAFigureThatStandsAtItAndMayOperate) {
    // The key and a click on the body must obey the same conditions.
    for (const char* operate : {"tap operate", "click Switch/Body"}) {
        SCOPED_TRACE(operate);
        support::Playtest game;
        game.StartScene(CountedSwitch());
        game.Play(operate);
        EXPECT_EQ(Operations(game), 0) << "from afar";

        game.Play(WalkToTheSwitch);
        game.Play("tap jump");
        game.Play(operate);
        EXPECT_EQ(Operations(game), 0) << "in the air";

        game.Play("until Player.IsStand == true\ncall Player.CanOperate false");
        game.Play(operate);
        EXPECT_EQ(Operations(game), 0) << "without the control";

        game.Play("call Player.CanOperate true");
        // The second press comes 0.45 seconds after the first and is swallowed, so the count stays
        // at 1. The third comes 0.45 seconds after the second but 0.9 after the first and counts,
        // so a swallowed press does not start the pause anew.
        for (const int expected : {1, 1, 2}) {
            game.Play(operate);
            game.Play("wait 0.45");
            EXPECT_EQ(Operations(game), expected) << "presses half a second apart";
        }
    }
}

TEST(Switch, ForgetsAFigureThatLeftWhileItWasHidden) {
    support::Playtest game;
    game.StartScene(CountedSwitch());
    game.Play(WalkToTheSwitch);
    // The figure leaves while the switch cannot notice it, so a remembered presence from before
    // would wrongly let the tap count.
    game.Play(R"(
        call Operator.Disappear
        call Player:x -5
        wait 0.1
        call Switch:Operator.Appear
        wait 0.1
        tap operate)");
    EXPECT_EQ(Operations(game), 0);

    game.Play(WalkToTheSwitch);
    game.Play(
        "call Operator.Disappear\nwait 0.1\ncall Switch:Operator.Appear\nwait 0.1\ntap operate");
    // The total is 1 because the tap in the first half sent nothing.
    EXPECT_EQ(Operations(game), 1) << "for a figure that has stayed";
}

TEST(Switch, StaysLitWhenSomethingElseLeavesItsZone) {
    support::Playtest game;
    game.StartScene(CountedSwitch() + "\n- {name: Passer, at: [3, 2], BoxCollider: {}}");
    game.Play(WalkToTheSwitch);
    // Passer lies in the zone together with the figure. Switching it off is an exit too, but the
    // light may go dark only once the figure itself walks out.
    game.Play(R"(
        wait 0.1
        call Passer:active false
        wait 0.1
        expect Light:Animator.State == Lit
        hold left
        until Light:Animator.State == Dark within 1)");
}

TEST(Switch, AWalkInSwitchFiresOnEveryEntryUnlessItIsDisposable) {
    for (const bool isDisposable : {false, true}) {
        support::Playtest game;
        game.StartScene(CountedSwitch(std::string("EnterTrigger: true, Delay: 3, Disposable: ") +
                                      (isDisposable ? "true" : "false")));
        // Entry must fire even though the figure may not operate anything.
        game.Play("call Player.CanOperate false");
        game.Play(WalkToTheSwitch);
        // x < 1 lies outside the zone, so the next walk is a true second entry.
        game.Play("hold left\nuntil Player:x < 1\nrelease left");
        game.Play(WalkToTheSwitch);
        EXPECT_EQ(Operations(game), isDisposable ? 1 : 2);
        // The signals have been counted by now; this wait covers the Delay of 3, after which the
        // disposable switch must be gone and the other still there.
        game.Play("wait 3");
        EXPECT_EQ(game.Query("Switch:exists"), isDisposable ? "false" : "true");
    }
}

TEST(Signals, ReachEveryMatchingHandlerInOrderPastALostTarget) {
    support::Playtest game;
    game.StartScene(OnAFloor(R"(
- {name: Lost, OperableObject: {}}
- name: Receiver
  OperableObject:
    signalGetters:
      - {signal: red, handler: [".:x 1", ".:y 1"]}
      - {signal: red, handler: ".:x 2"}
      - {signal: blue, handler: ".:y 9"}
- template: Prefab/Switch
  Operator: {SignalSenders: [{targets: [Lost, Receiver], signal: red}]})"));
    // The destroyed node stands first in the target list, so the signal has to get past it to
    // reach Receiver. Both red handlers then run in order: x becomes 1, y becomes 1, and x becomes
    // 2. Had the blue one run, y would be 9.
    game.NodeAt("Lost")->DestroyNow();
    game.Play("wait 0.1\ntap operate\nexpect Receiver:x == 2\nexpect Receiver:y == 1");
}

TEST(Rotator, DropsARequestDuringATurnAndCyclesBackToItsStart) {
    support::Playtest game;
    game.StartScene(OnAFloor("- {template: Prefab/Rotator, rotation: 30}"));
    // One quarter back from 30 is 300. The request at 0.3 seconds falls within the turn; had it
    // been taken or queued, the angle would not rest at 300.
    game.Play("call ObjectRotator.RotateCycle\nwait 0.3\ncall ObjectRotator.RotateCycle\nwait 1");
    EXPECT_NEAR(game.Number("Rotator:rotation"), 300, 0.01);
    game.Play("call ObjectRotator.RotateCycle\nwait 1");
    EXPECT_NEAR(game.Number("Rotator:rotation"), 30, 0.01);
}

TEST(Mover, TurnsRoundHalfWayAndIsMovingUntilItIsBack) {
    support::Playtest game;
    game.StartScene(OnAFloor(R"(
- {name: Cart, at: [1, 5], ObjectMover: {targetPos: [9, 5], Duration: 2}})"));
    // The second call turns the cart round on its way to x = 9. After 1.5 seconds it is still
    // under way, although it had travelled out for just one, and IsMoving turns false at the exact
    // start.
    game.Play(R"(
        call ObjectMover.Move
        wait 1
        expect Cart:x > 4
        call ObjectMover.Move
        wait 1.5
        expect ObjectMover.IsMoving == true
        until ObjectMover.IsMoving == false
        expect Cart:x == 1)");
}

TEST(Mover, CarriesAStandingFigureAndCountsDownAtEachEnd) {
    support::Playtest game;
    game.StartScene(R"(
- template: Prefab/Player
- template: Prefab/CameraRig
- template: Prefab/Shuttle
  at: [0, -0.7]
  ObjectMover: {targetPos: [6, -2], Duration: 2, WaitTime: 2})");
    // Two seconds of travel and one of the two seconds of waiting have passed, so the tip is at
    // half height.
    game.Play("wait 3");
    EXPECT_NEAR(game.Number("Player:x"), 6, 0.1);
    EXPECT_NEAR(game.Number("ObjectMoverTip.TipHeight"), 0.5, 0.05);
    const double side = game.Number("Bar:x") - game.Number("Shuttle:x");
    // Four seconds more cover the last second of the wait, the two seconds back and one second of
    // waiting at the start. The bar has changed sides and the tip its colour.
    game.Play("expect ObjectMoverTip.currentColor == Black\nwait 4");
    EXPECT_NEAR(game.Number("Player:x"), 0, 0.1);
    EXPECT_NEAR(game.Number("Bar:x") - game.Number("Shuttle:x"), -side, 0.01);
    game.Play("expect ObjectMoverTip.currentColor == Red");
}

}  // namespace

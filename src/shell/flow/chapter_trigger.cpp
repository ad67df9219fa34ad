/*
 * Runs a chapter's door as a machine with two states. `isEnter` is the state, and `playerEnter`,
 * set by the trigger callbacks, tells whether the figure stands there. Each state first lets its
 * movement run out and only then looks at the figure, so stepping on or off in the middle takes
 * effect when the movement is over.
 */
#include "shell/flow/chapter_trigger.h"

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/scene/type_info.h"
#include "engine/ui/text.h"
#include "shell/flow/game_manager.h"
#include "world/mechanics/goal.h"
#include "world/player/player.h"

namespace shell {
namespace {

constexpr float RiseSeconds = 1;
constexpr float SinkSeconds = 0.833333f;
constexpr float SecondsBetweenBlinks = 2;
constexpr float BlinkFadeSeconds = 0.75f;

}  // namespace

REGISTER_COMPONENT(ChapterTrigger);

void ChapterTrigger::Describe(TypeInfo<ChapterTrigger>& type) {
    type.Field("Chapter", &ChapterTrigger::Chapter).Within(1, 9);
    type.Field("text", &ChapterTrigger::text);
    type.Field("Goal", &ChapterTrigger::Goal);
    type.Query("isEnter", &ChapterTrigger::isEnter);
    type.Query("playerEnter", &ChapterTrigger::playerEnter);
    type.Operation("EnterStart", &ChapterTrigger::EnterStart);
}

void ChapterTrigger::OnStart() {
    if (GameManager::Instance) {
        // With three chapters passed, the places of chapters 1 to 4 are active. Without a game
        // manager the node stays as it was set up.
        GetNode().SetActive(GameManager::Instance->PassedChapter() + 1 >= Chapter);
    }
    Goal->Chapter = Chapter;
    isEnter = false;
    // Starting in the sinking state means that the first rise has to wait for SinkSeconds, even if
    // the figure is already there.
    ExitStart();
}

void ChapterTrigger::EnterStart() {
    enterTime = 0;
    Goal->Appear();
    Goal->SetActive(false);
}

void ChapterTrigger::ExitStart() {
    exitTime = 0;
    if (Goal->GetNode().IsActive()) {
        Goal->animator->Play("Goal_Disappear");
    }
    Goal->SetActive(false);
}

void ChapterTrigger::OnFrame() {
    if (isEnter) {
        WhileEntered();
    } else {
        WhileExited();
    }
    if (GameManager::Instance && GameManager::Instance->PassedChapter() + 1 == Chapter) {
        BlinkCaption();
    }
}

// With frames of 0.4 seconds the timer reaches 0.4, 0.8 and 1.2, and the goal is made active on
// the fourth frame.
void ChapterTrigger::WhileEntered() {
    if (enterTime < RiseSeconds) {
        enterTime += The<Time>().Delta();
        return;
    }
    Goal->SetActive(true);
    if (!playerEnter) {
        isEnter = false;
        ExitStart();
    }
}

void ChapterTrigger::WhileExited() {
    if (exitTime < SinkSeconds) {
        exitTime += The<Time>().Delta();
        return;
    }
    Goal->Disappear();
    if (playerEnter) {
        isEnter = true;
        EnterStart();
    }
}

// The two fades take 1.5 seconds together and the timer restarts as they begin, so a blink ends
// about half a second before the next one.
void ChapterTrigger::BlinkCaption() {
    textTime += The<Time>().Delta();
    if (textTime < SecondsBetweenBlinks) {
        return;
    }
    textTime = 0;
    Sequence(this)
        .Append(TweenColor(text, Color::White().WithAlpha(0), BlinkFadeSeconds))
        .Append(TweenColor(text, Color::White(), BlinkFadeSeconds).SetEase(Ease::InQuad));
}

void ChapterTrigger::OnTriggerEnter(Collider& other) {
    if (world::Player::IsTagged(other)) {
        playerEnter = true;
    }
}

void ChapterTrigger::OnTriggerExit(Collider& other) {
    if (world::Player::IsTagged(other)) {
        playerEnter = false;
    }
}

}  // namespace shell

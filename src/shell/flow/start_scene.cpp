/*
 * Starts the platform SDK, then fades the splash screens in and out in list order and asks for the
 * login scene. OnStart fetches the channel first, because it settles which splashes stay active
 * before ShowSplashes walks the list. Skip reaches that routine only through waitTime, so it
 * shortens the hold and never a fade.
 */
#include "shell/flow/start_scene.h"

#include "base/log.h"
#include "base/version.h"
#include "engine/animation/tweens.h"
#include "engine/scene/type_info.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "shell/flow/game_manager.h"
#include "shell/flow/start_up.h"

namespace shell {
namespace {

constexpr float FadeTime = 0.5f;
constexpr float HoldAfterSkip = 0.5f;

}  // namespace

REGISTER_COMPONENT(StartScene);

void FlashScreen::Describe(TypeInfo<FlashScreen>& type) {
    type.Field("canvasGroup", &FlashScreen::canvasGroup);
    type.Field("flashTime", &FlashScreen::flashTime);
    type.Field("active", &FlashScreen::active);
    type.Field("enabledChannels", &FlashScreen::enabledChannels);
}

void StartScene::Describe(TypeInfo<StartScene>& type) {
    type.Field("flashScreens", &StartScene::flashScreens);
    type.Operation("Skip", &StartScene::Skip);
}

void StartScene::OnCreate() {
    HookCrashReporter();
}

void StartScene::OnStart() {
    base::LogInfo("Application version - [{}]", base::ApplicationVersion());
    channelID = StartPlatformSdk().value_or("");
    for (FlashScreen& splash : flashScreens) {
        splash.canvasGroup->SetAlpha(0);
        // Only ever turns a splash off: one that the scene has disabled stays so on every channel.
        splash.active = splash.active && IsForChannel(splash);
    }
    // So that the scene can bind the submit and cancel buttons to Skip.
    The<EventSystem>().Select(GetNode());
    Start(ShowSplashes());
}

bool StartScene::IsForChannel(const FlashScreen& splash) const {
    // An unknown channel shows all active splashes, since there is nothing to filter by.
    return channelID.empty() || splash.enabledChannels.empty() ||
           std::ranges::count(splash.enabledChannels, channelID) > 0;
}

Routine StartScene::ShowSplashes() {
    for (const FlashScreen& splash : flashScreens) {
        if (!splash.active) {
            continue;
        }
        TweenAlpha(splash.canvasGroup, 1, FadeTime);
        // Set before the fade-in is awaited, so that a skip during the fade already counts. A
        // flashTime of 2 gives about 3 s in all: 0.5 in, 2 held, 0.5 out.
        waitTime = splash.flashTime;
        co_await Seconds(FadeTime);
        while (waitTime > 0) {
            co_await NextFrame();
            waitTime -= The<Time>().Delta();
        }
        TweenAlpha(splash.canvasGroup, 0, FadeTime);
        co_await Seconds(FadeTime);
    }
    // This last pause comes even when no splash was shown.
    co_await Seconds(FadeTime);
    GameManager::Instance->LoadLoginScene();
}

void StartScene::Skip() {
    // The minimum keeps a skip from lengthening the hold: 1.8 s left becomes 0.5, while 0.2 stays.
    // A skip during a fade-out has no effect on the next splash, which sets waitTime anew.
    waitTime = std::min(waitTime, HoldAfterSkip);
}

}  // namespace shell

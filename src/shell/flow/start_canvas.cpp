/*
 * Counts time in OnFrame while a routine from OnStart waits for it to reach WaitTime and then asks
 * for the main menu. Skip moves the counter and leaves the routine running.
 */
#include "shell/flow/start_canvas.h"

#include "engine/scene/type_info.h"
#include "shell/flow/game_manager.h"
#include "shell/flow/start_up.h"

namespace shell {

REGISTER_COMPONENT(StartCanvas);

void StartCanvas::Describe(TypeInfo<StartCanvas>& type) {
    type.Field("WaitTime", &StartCanvas::WaitTime);
    type.Operation("Skip", &StartCanvas::Skip);
}

void StartCanvas::OnCreate() {
    HookCrashReporter();
}

void StartCanvas::OnStart() {
    StartPlatformSdk();
    Start(WaitForMenu());
}

void StartCanvas::OnFrame() {
    time += The<Time>().Delta();
}

Routine StartCanvas::WaitForMenu() {
    while (time < WaitTime) {
        co_await EndOfFrame();
    }
    if (GameManager::Instance) {
        GameManager::Instance->LoadMainMenu(false, false);
    }
}

void StartCanvas::Skip() {
    if (time > 2) {
        // With a WaitTime of 5, a skip at 3 s sets the counter to 4.5.
        time = WaitTime - 0.5f;
    }
}

}  // namespace shell

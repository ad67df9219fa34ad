/*
 * Registers the manager with the type system and runs the state of play: the back key, pausing,
 * performances and the on-screen controls. OnFrame passes the back key to BackButtonPressed unless
 * a level performance runs or the controls are hidden, so the flags set by the performance and UI
 * methods decide what the key can do. Pause and UnPause share the time scale, and the pause panel
 * has a flag of its own because it can be open without a pause. HideUI and ShowUI work out the
 * visible controls from the current scene, which must therefore be set before ShowUI runs.
 */
#include "shell/flow/game_manager.h"

#include "base/log.h"
#include "engine/core/application.h"
#include "engine/scene/type_info.h"
#include "shell/input/mobile_input_system.h"
#include "shell/ui/panel_manager.h"
#include "world/camera/black_edge_canvas.h"
#include "world/player/input_detector.h"

namespace shell {
namespace {

using world::BlackEdgeCanvas;

constexpr int PausePanelLayer = 2;
constexpr double SecondsBetweenCleanUps = 10;

}  // namespace

REGISTER_COMPONENT(GameManager);

void GameManager::Describe(TypeInfo<GameManager>& type) {
    type.Field("currentScene", &GameManager::currentScene);
    type.Field("QuitFlag", &GameManager::QuitFlag);
    type.Field("EnableZRSDKLogin", &GameManager::EnableZRSDKLogin);
    type.Field("LoginSuccssfully", &GameManager::LoginSuccssfully);
    type.Property("PassedChapter", &GameManager::PassedChapter, &GameManager::SetPassedChapter);
    type.Property("LastPlayChapter", &GameManager::LastPlayChapter,
                  &GameManager::SetLastPlayChapter);
    type.Property("BGMVolume", &GameManager::BGMVolume, &GameManager::SetBGMVolume);
    type.Property("SoundVolume", &GameManager::SoundVolume, &GameManager::SetSoundVolume);
    type.Property("Helped", &GameManager::Helped, &GameManager::SetHelped);
    type.Property("ControlTip", &GameManager::ControlTip, &GameManager::SetControlTip);
    type.Property("ConfirmedPrivacy", &GameManager::ConfirmedPrivacy,
                  &GameManager::SetConfirmedPrivacy);
    // Assigning this property or Language goes through the Store functions, while the operations
    // further down are bound to SetFullScreen and SetLanguage.
    type.Property("FullScreen", &GameManager::FullScreen, &GameManager::StoreFullScreen);
    type.Property("Language", &GameManager::Language, &GameManager::StoreLanguage);

    type.Property("EulaVersion", &GameManager::EulaVersion, &GameManager::SetEulaVersion);
    type.Property("PolicyVersion", &GameManager::PolicyVersion, &GameManager::SetPolicyVersion);
    type.Query("IsLoading", &GameManager::IsLoading).Alias("isLoading");
    type.Query("IsInChapter", &GameManager::IsInChapter);
    type.Query("IsPassAll", &GameManager::IsPassAll);
    type.Query("isPausing", &GameManager::isPausing);
    type.Query("isPausePanel", &GameManager::isPausePanel);
    type.Query("isLevelPerformancePlaying", &GameManager::isLevelPerformancePlaying);
    type.Query("isUIHide", &GameManager::isUIHide);
    type.Query("UID", &GameManager::UID);
    type.Query("IsAntiAddictionShowed", &GameManager::IsAntiAddictionShowed);

    type.Operation("LoadFile", &GameManager::LoadFile);
    type.Operation("LoadSave", &GameManager::LoadSave);
    type.Operation("ReloadFile", &GameManager::ReloadFile);
    type.Operation("ClearSave", &GameManager::ClearSave);
    type.Operation("UnloadAllLevel", &GameManager::UnloadAllLevel);
    type.Operation("SetFullScreen", &GameManager::SetFullScreen);
    type.Operation("SetLanguage", &GameManager::SetLanguage);
    type.Operation("PassLevel", &GameManager::PassLevel);
    type.Operation("GameStart", &GameManager::GameStart);
    type.Operation("LoadMainMenu", &GameManager::LoadMainMenu);
    type.Operation("LoadChooseLevel", &GameManager::LoadChooseLevel);
    type.Operation("LoadChapter", &GameManager::LoadChapter);
    type.Operation("LoadNextLevel", &GameManager::LoadNextLevel);
    type.Operation("LoadNextLevelDirectly", &GameManager::LoadNextLevelDirectly);
    type.Operation("EnterPerformance", &GameManager::EnterPerformance);
    type.Operation("LoadStrangeDoor", &GameManager::LoadStrangeDoor);
    type.Operation("LoadEnding", &GameManager::LoadEnding);
    type.Operation("LoadLoginScene", &GameManager::LoadLoginScene);
    type.Operation("LoadScene", &GameManager::LoadScene);
    type.Operation("LoadSceneDirectly", &GameManager::LoadSceneDirectly);
    type.Operation("ReloadLevel", &GameManager::ReloadLevel);
    type.Operation("BackButtonPressed", &GameManager::BackButtonPressed);
    type.Operation("Pause", &GameManager::Pause);
    type.Operation("UnPause", &GameManager::UnPause);
    type.Operation("StartLevelPerformance", &GameManager::StartLevelPerformance);
    type.Operation("EndLevelPerformance", &GameManager::EndLevelPerformance);
    type.Operation("StartFinalPerformance", &GameManager::StartFinalPerformance);
    type.Operation("EndFinalPerformance", &GameManager::EndFinalPerformance);
    type.Operation("HideUI", &GameManager::HideUI);
    type.Operation("ShowUI", &GameManager::ShowUI);
    type.Operation("CallZRSDKLogin", &GameManager::CallZRSDKLogin);
    type.Operation("CallZRSDKLogout", &GameManager::CallZRSDKLogout);
    type.Operation("CallZRSDKSwitchAccount", &GameManager::CallZRSDKSwitchAccount);
    type.Operation("CallZRSDKDeleteAccount", &GameManager::CallZRSDKDeleteAccount);
    type.Operation("CallZRSDKExit", &GameManager::CallZRSDKExit);
    type.Operation("ExitGame", &GameManager::ExitGame);
    type.Operation("ForceCrash", &GameManager::ForceCrash);
    type.Operation("OnAntiAddiction", &GameManager::OnAntiAddiction);
    type.Operation("OnCloseAddiction", &GameManager::OnCloseAddiction);
}

void GameManager::OnCreate() {
    // A second manager leaves before it subscribes to the application's events or starts LoadFile,
    // so neither happens twice.
    if (Instance) {
        GetNode().Destroy();
        return;
    }
    Instance = this;
    GetNode().MakePersistent();
    App().SetTargetFrameRate(-1);
    App().OnLowMemory.Add(this, &GameManager::OnLowMemory);
    App().OnFocus.Add(this, &GameManager::OnApplicationFocus);
    App().OnPause.Add(this, &GameManager::OnApplicationPause);
    LoadFile();
}

void GameManager::OnStart() {
    // Both are registered fields, and a value they were given before the start is overwritten
    // here.
    EnableZRSDKLogin = true;
    LoginSuccssfully = false;
}

void GameManager::OnFrame() {
    // A final performance sets neither flag when it starts, so the back key can still open the
    // pause panel during it.
    if (world::InputDetector::Cancel() && !isLevelPerformancePlaying && !isUIHide) {
        BackButtonPressed();
    }
    if (EnableZRSDKLogin) {
        AntiAddictionTick();
        CheckInternetStatus();
    }
}

void GameManager::BackButtonPressed() {
    // Has to come first: currentScene already names the destination while the old scene is still
    // being covered, so the tests below would act on a scene that is not there yet.
    if (isLoading) {
        return;
    }
    if (currentScene == SceneType::ChooseLevel) {
        LoadMainMenu(false, false);
        return;
    }
    const bool hasPausePanel = IsInChapter() || currentScene == SceneType::Perfromance;
    // Both flags are needed. In a performance the game is not paused, so isPausePanel alone keeps
    // a second press from opening a second panel.
    if (hasPausePanel && !isPausing && !isPausePanel) {
        PanelManager::Instance->LoadPanel("LevelPausePanelMobile", PausePanelLayer);
        isPausePanel = true;
        // The performance runs on, to stay in step with its music.
        if (IsInChapter()) {
            Pause();
        }
    }
}

void GameManager::Pause() {
    The<Time>().SetScale(0);
    isPausing = true;
}

void GameManager::UnPause() {
    // LoadSceneCoroutine calls this on every load, paused or not. The scale is reset only if Pause
    // had stopped it, so a scale set elsewhere is not overwritten.
    if (std::exchange(isPausing, false)) {
        The<Time>().SetScale(1);
    }
    // Cleared in either case, because the panel of a performance is open without isPausing.
    isPausePanel = false;
}

void GameManager::StartLevelPerformance() {
    // Performances do not nest: a second start is refused, so the first EndLevelPerformance ends
    // the one that is running.
    if (isLevelPerformancePlaying) {
        base::LogWarning("有演出尚未结束！");
        return;
    }
    if (BlackEdgeCanvas::Instance) {
        BlackEdgeCanvas::Instance->Appear();
    }
    isLevelPerformancePlaying = true;
    HideUI();
}

void GameManager::EndLevelPerformance(float delay) {
    if (!isLevelPerformancePlaying) {
        base::LogWarning("没有正在进行的演出！");
        return;
    }
    isLevelPerformancePlaying = false;
    // The controls return at once; `delay` goes to the black edges alone.
    ShowUI();
    if (BlackEdgeCanvas::Instance) {
        BlackEdgeCanvas::Instance->Disappear(delay);
    }
}

void GameManager::StartFinalPerformance() {
    // This warns but goes on, unlike StartLevelPerformance. It also leaves
    // isLevelPerformancePlaying and the controls as they are, so EndLevelPerformance is not its
    // counterpart.
    if (isLevelPerformancePlaying) {
        base::LogWarning("有演出正在进行！");
    }
    if (BlackEdgeCanvas::Instance) {
        BlackEdgeCanvas::Instance->Appear();
    }
}

void GameManager::EndFinalPerformance(float time) {
    if (BlackEdgeCanvas::Instance) {
        BlackEdgeCanvas::Instance->Disappear(time);
    }
    HideUI();
    // ShowUI reads the scene when it runs, not now. On the way to the main menu, currentScene has
    // become MainMenu by then and the controls stay off.
    After(time, [this] { ShowUI(); });
}

void GameManager::HideUI() {
    isUIHide = true;
    if (MobileInputSystem::Instance) {
        // The input is reset before the controls go, so that a direction held at that moment does
        // not stay in force without them.
        MobileInputSystem::Instance->InputValueReset();
        MobileInputSystem::Instance->SetActive(false);
    }
    if (PanelManager::Instance) {
        PanelManager::Instance->PauseButtonEnable(false);
    }
}

/// Only where there is something to steer: not in the menu, and not in the ending, which plays by
/// itself (its pause is still on the back key).
void GameManager::ShowUI() {
    // Cleared even where no control appears, since OnFrame withholds the back key for as long as
    // it is set.
    isUIHide = false;
    const bool hasControl = currentScene != SceneType::MainMenu && !isInEnding;
    if (MobileInputSystem::Instance) {
        MobileInputSystem::Instance->SetActive(hasControl);
    }
    if (PanelManager::Instance) {
        // The strange doors can be steered but have no pause button, which matches
        // BackButtonPressed, where they open no panel. The chapter selection has both controls,
        // and the main menu neither.
        PanelManager::Instance->PauseButtonEnable(hasControl &&
                                                  currentScene != SceneType::StrangeDoor);
    }
}

void GameManager::OnLowMemory() {
    base::LogWarning("[Memory] insufficient memory warning!");
    // Real time, so the interval also runs on while the game is paused.
    const double now = The<Time>().RealNow();
    // Warnings may come in bursts, and releasing for each would repeat the work. After a release
    // at 100 s, one at 110 s is only logged and one at 110.5 s releases again.
    if (now - lastGCTime > SecondsBetweenCleanUps) {
        lastGCTime = now;
        The<Resources>().ReleaseUnused();
        base::LogWarning("[Memory] unload unused assets and gc collect.");
    }
}

}  // namespace shell

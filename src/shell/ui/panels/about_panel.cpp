/*
 * Runs the about page, with a button that stays hidden until a remote switch turns it on and music
 * that starts shortly after opening. OnInit prepares the button, the delayed music and the web
 * request. Back closes the panel, stops its routines and fades the music out.
 */
#include "shell/ui/panels/about_panel.h"

#include "base/clock.h"
#include "base/deployment.h"
#include "base/http_client.h"
#include "base/log.h"
#include "engine/scene/type_info.h"
#include "shell/audio/audio_manager.h"
#include "shell/files/web_failure.h"
#include "shell/ui/panels/support_info.h"

namespace shell {
namespace {

constexpr std::string_view Music = "about";
constexpr float MusicDelay = 0.5f;
constexpr float MusicVolume = 0.3f;
constexpr float MusicFade = 0.5f;

// The current time in the query makes the address differ from one second to the next, so a cached
// reply to an earlier one does not match.
std::string RemoteSwitchUrl() {
    return fmt::format("{}/api/config/tag/zt_game_config?ts={}",
                       The<base::DeploymentFile>().production.gameSiteUrl,
                       The<base::Clock>().UnixSeconds());
}

}  // namespace

REGISTER_COMPONENT(AboutPanel);

void AboutPanel::Describe(TypeInfo<AboutPanel>& type) {
    type.Base<MenuPanel>();
    type.Field("button_DBSA", &AboutPanel::button_DBSA);
}

void AboutPanel::OnInit() {
    MenuPanel::OnInit();
    Show(button_DBSA, false);
    OnClick(button_DBSA, [this] { OpenOver("DBSAPanel", this); });
    SetNavigation(this, button_DBSA, button_DBSA, button_DBSA, this);
    After(MusicDelay, [this] { StartMusic(); });
    Start(AskRemoteSwitch());
}

void AboutPanel::Back() {
    Close();
    StopAllRoutines();
    // The flag is set by StartMusic, so leaving before the delay of 0.5 has passed stops nothing.
    if (bgmFlag) {
        AudioManager::Instance->Stop(Music, MusicFade);
    }
}

void AboutPanel::StartMusic() {
    bgmFlag = true;
    AudioManager::Instance->PlayBGM(Music, MusicVolume, true);
}

Routine AboutPanel::AskRemoteSwitch() {
    base::HttpTransfer transfer =
        The<base::HttpClient>().Start(base::HttpRequest::Get(RemoteSwitchUrl()));
    co_await Done(transfer);
    // A failed request is only logged, and the button stays hidden.
    if (const std::optional<std::string> failure = FailureOf(transfer.Response())) {
        base::LogInfo("{}", *failure);
    } else if (The<SupportInfo>().ReadRemoteSwitch(transfer.Response().body)) {
        Show(button_DBSA, true);
    }
}

}  // namespace shell

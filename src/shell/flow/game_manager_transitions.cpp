// What the player sees and hears while the game manager changes the scene or brings the figure
// back. The waits count real time, since the pause panel leads here too.

#include <fmt/format.h>

#include "engine/scene/scenes.h"
#include "shell/audio/audio_manager.h"
#include "shell/audio/audio_player.h"
#include "shell/flow/cross_canvas.h"
#include "shell/flow/game_manager.h"
#include "world/colour/color_manager.h"
#include "world/performance/start_performance.h"
#include "world/player/companions/player_b.h"
#include "world/player/player.h"

namespace shell {
namespace {

using world::ColorType;
using world::Player;

// Usable once CrossCanvas::OnStart has set the instance.
CrossCanvas& Curtain() {
    return *CrossCanvas::Instance;
}

ColorType CardColor(const Chapter& chapter) {
    // Levels alternate: 1 and 3 are red, 2 is black. After PassLevel this is already the colour of
    // the level to come.
    return chapter.currentLevel % 2 == 1 ? ColorType::Red : ColorType::Black;
}

void PlayChapterMusic(const Chapter& chapter) {
    if (AudioPlayer::Instance) {
        AudioPlayer::Instance->PlayChapterBGM(chapter.chapter);
    }
}

/// Keeps a figure from walking and jumping while it cannot be seen.
class HeldControls {
public:
    explicit HeldControls(Ref<Player> figure) : player(figure) {
        if (player) {
            couldWalk = player->CanHorizontalControl();
            couldJump = player->CanJump();
            Set(false, false);
        }
    }

    // Called by hand once the screen is clear. It restores what was found and does not simply
    // allow both, so a figure that could not jump before still cannot.
    void GiveBack() const {
        if (player) {
            Set(couldWalk, couldJump);
        }
    }

private:
    void Set(bool canWalk, bool canJump) const {
        player->SetCanHorizontalControl(canWalk);
        player->SetCanJump(canJump);
    }

    Ref<Player> player;
    bool couldWalk = true;
    bool couldJump = true;
};

}  // namespace

// isLoading stays set from the first step to the last, which keeps the back key and GameStart out.
// In a chapter the controls come back about 3 s after the load: 2 s to read the card and 1 s of
// uncovering.
Routine GameManager::LoadSceneCoroutine(std::string scene, bool async, bool isQuiet) {
    isLoading = true;
    CoverForLoad(isQuiet);
    // The cover must be closed before the load, or the change of scene would be seen.
    co_await RealSeconds(CrossCanvas::WAITTIME);

    ChooseClipSet();
    SceneLoad load = async ? The<Scenes>().LoadInBackground(scene) : The<Scenes>().Load(scene);
    co_await Done(load);

    // Waits until the new scene is there, so a game paused by the player stays frozen behind the
    // cover.
    UnPause();
    if (IsInChapter()) {
        PlayChapterCard();
        if (const auto opening = The<Scenes>().FindComponent<world::StartPerformance>()) {
            opening->SkipLevelPerformance();
        }
    }
    const Ref<Player> player = Player::Find();
    // Looked up after the load, so it is the new scene's figure that is held, until the uncovering
    // is over.
    const HeldControls controls(player);
    if (player && (IsInChapter() || currentScene == SceneType::ChooseLevel)) {
        player->Born(BirthDelay());
    }
    co_await NextFrame();
    const float readingTime = IsInChapter() ? 2 : 1.5f;
    co_await RealSeconds(readingTime);

    Curtain().LoadingSucceed();
    Uncover();
    co_await RealSeconds(CrossCanvas::WAITTIME);

    if (IsInChapter()) {
        PlayChapterMusic(PlayedChapter());
    }
    controls.GiveBack();
    isLoading = false;
}

Routine GameManager::OpenLevelDirectly() {
    // Gives the scene just requested a frame to come up before its opening is looked for.
    co_await NextFrame();
    if (const auto opening = The<Scenes>().FindComponent<world::StartPerformance>()) {
        opening->StartLevelPerformance();
    }
    // Game time, unlike the waits of the covered changes, so a pause holds the music back too.
    co_await Seconds(2);
    // Asked after the wait, since the player may have left the level meanwhile and PlayedChapter
    // would throw.
    if (IsInChapter()) {
        PlayChapterMusic(PlayedChapter());
    }
}

void GameManager::ReloadLevel(bool fake, Vec2 rebornPosition, ColorType rebornColor) {
    if (IsInChapter()) {
        // Swaps the line for the tip before either way of coming back starts its cover.
        SetChapterText(true);
    }
    if (fake) {
        Start(ReloadLevelCoroutine(rebornPosition, rebornColor));
    } else {
        LoadScene(The<Scenes>().ActiveName(), false, false);
    }
}

Routine GameManager::ReloadLevelCoroutine(Vec2 rebornPosition, ColorType rebornColor) {
    isLoading = true;
    HideUI();
    if (IsInChapter()) {
        Curtain().CrossOutWithChapter(CardColor(PlayedChapter()), PlayedChapter().chapter);
    } else {
        Curtain().CrossOut(Color::Black(), false);
    }
    co_await RealSeconds(CrossCanvas::WAITTIME);

    if (IsInChapter()) {
        PlayChapterCard();
    }
    const Ref<Player> player = Player::Find();
    if (player) {
        // The figure is moved, and the colour below changed, while the cover hides both.
        player->GetNode().SetPosition(rebornPosition);
        player->SetFaceLeft(false);
        player->Born(BirthDelay());
    }
    if (IsAtLevel(6, 3)) {
        if (const Ref<world::PlayerB> mirror = The<Scenes>().FindComponent<world::PlayerB>()) {
            mirror->Revive();
        }
    }
    if (world::ColorManager::Instance) {
        world::ColorManager::Instance->SetColor(rebornColor, 0.3f);
    }
    co_await RealSeconds(2);

    Uncover();
    // This and the 0.6 s below add up to WAITTIME: the figure revives while the cover is leaving,
    // and isLoading ends when it has gone.
    co_await RealSeconds(0.4f);
    if (player) {
        player->Revive();
    }
    co_await RealSeconds(0.6f);
    isLoading = false;
}

void GameManager::SetChapterText(bool isReload) {
    Curtain().SetChapterText(CardColor(PlayedChapter()), PlayedChapter().chapter, isReload);
}

void GameManager::CoverForLoad(bool isQuiet) {
    if (IsInChapter()) {
        Curtain().CrossOutWithChapter(CardColor(PlayedChapter()), PlayedChapter().chapter);
        return;
    }
    if (!isQuiet) {
        PlayEffect("Birth", 0.25f);
    }
    // The exchange yields false on the first main menu load and true afterwards, so the loading
    // figure shows on that first one, unless it is quiet. A performance shows it each time it is
    // not quiet.
    const bool hidesFigure =
        currentScene == SceneType::MainMenu
            ? std::exchange(fisrtLoadMainMenu, true)
            : currentScene == SceneType::ChooseLevel || currentScene == SceneType::StrangeDoor;
    Curtain().CrossOut(Color::Black(), hidesFigure || isQuiet);
}

void GameManager::PlayChapterCard() {
    const int chapter = PlayedChapter().chapter;
    // Relies on SetChapterText having run for this card, as the position depends on its line.
    Curtain().PlayChapterAnimation(chapter);
    PlayEffect(fmt::format("Loading0{}", chapter), 1);
}

void GameManager::Uncover() {
    // The controls return as the uncovering starts, but isLoading still holds the back key.
    ShowUI();
    if (IsInChapter()) {
        Curtain().CrossInWithChapter(CardColor(PlayedChapter()), PlayedChapter().chapter);
    } else {
        Curtain().CrossIn(Color::Black());
    }
}

void GameManager::ChooseClipSet() const {
    if (AudioManager::Instance) {
        AudioManager::Instance->SetPerformance(currentScene == SceneType::Perfromance);
    }
}

float GameManager::BirthDelay() const {
    // Set against the reading times: in a chapter the cover starts to leave after 2 s, so the
    // birth falls about 0.4 s into it. In the chapter selection it is 2 against 1.5, about 0.5 s.
    return IsInChapter() ? 2.4f : 2;
}

}  // namespace shell

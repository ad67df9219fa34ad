/*
 * Implements the interfaces through which the world code reaches sounds, assets, texts, game state
 * and touch input, by passing the calls on to the shell. ProvideWorldNeeds registers one object
 * for each. The adapters hold no state and look up the current manager or component at each call,
 * so they may be registered before a manager exists and may outlive it. Many calls do nothing or
 * give an empty answer without one, but a few need it, as noted there.
 */
#include "shell/flow/world_needs.h"

#include "engine/scene/scenes.h"
#include "shell/audio/audio_controller.h"
#include "shell/audio/audio_manager.h"
#include "shell/files/resources_loader.h"
#include "shell/flow/game_manager.h"
#include "shell/flow/level_manager.h"
#include "shell/input/mobile_input_system.h"
#include "shell/ui/localization_text_manager.h"
#include "shell/ui/panel_manager.h"
#include "world/needs/assets.h"
#include "world/needs/game_state.h"
#include "world/needs/sounds.h"
#include "world/needs/touch_input.h"
#include "world/needs/words.h"

namespace shell {
namespace {

/// The audio manager, which lives across scenes; while there is none, nothing sounds.
class ManagedSounds final : public world::Sounds {
public:
    // Asked afresh in each call, as the manager may come or go between two of them.
    bool IsOn() const override { return static_cast<bool>(AudioManager::Instance); }

    Ref<Component> Play(std::string_view clip, float volume, bool loop) override {
        // The component returned is what a caller later gives to SetVolume; it is null when there
        // is no manager.
        return IsOn() ? AudioManager::Instance->PlaySound(clip, volume, loop) : nullptr;
    }

    void Stop(std::string_view clip, float duration) override {
        if (IsOn()) {
            AudioManager::Instance->Stop(clip, duration);
        }
    }

    void StopAll(float duration) override {
        if (IsOn()) {
            AudioManager::Instance->StopAll(duration);
        }
    }

    bool IsPlaying(std::string_view clip) const override {
        return IsOn() && AudioManager::Instance->IsPlaying(clip);
    }

    void SetVolume(Ref<Component> playing, float volume) override {
        // The call is static and needs no manager, hence no IsOn test here.
        AudioManager::SetVolume(playing.As<AudioPlayerObject>(), volume);
    }

    void PlaySceneMusic(std::string_view entry) override {
        // The controller is searched for among the scene's components at each call, so a scene
        // without one ignores the request.
        if (const Ref<AudioController> music = The<Scenes>().FindComponent<AudioController>()) {
            music->PlayBGM(entry);
        }
    }
};

// Passes straight to static loader functions, so unlike its neighbours it depends on no manager
// instance.
class LoadedAssets final : public world::Assets {
public:
    Asset<Template> LoadPrefab(std::string_view name) const override {
        return ResourcesLoader::LoadPrefab(name);
    }
    Asset<engine::Material> LoadMaterial(std::string_view name) const override {
        return ResourcesLoader::LoadMaterial(name);
    }
    Asset<VideoClip> LoadVideo(std::string_view name) const override {
        return ResourcesLoader::LoadVideo(name);
    }
};

/// The game manager's texts; a scene that runs with no game around has none.
class GameWords final : public world::Words {
public:
    std::optional<LanguageEnum> Language() const override {
        const Ref<GameManager> game = GameManager::Instance;
        // No value means that no game is around, which a caller can tell apart from any real
        // language. The explicit optional gives both branches a common type.
        return game ? std::optional(game->Language()) : std::nullopt;
    }

    Event<LanguageEnum>* OnSetLanguage() override {
        const Ref<GameManager> game = GameManager::Instance;
        // The event belongs to the game manager. Callers must test for null and must not use the
        // pointer after the manager is gone.
        return game ? &game->OnSetLanguage : nullptr;
    }

    std::string Text(std::string_view key) const override {
        // Needs a game manager, unlike the two methods above. Language having a value shows that
        // there is one.
        return GameManager::Instance->localizationManager->GetValue(key);
    }

    void SetFont(engine::Text& text, Asset<Font> originalFont,
                 LanguageEnum language) const override {
        LocalizationTextManager::SetTextFont(text, std::move(originalFont), language);
    }

    void KeepTranslated(Node& node, std::string key) const override {
        // The node must already carry a LocalizationTextManager. A new entry is added at each call
        // and only its key is filled in; repeating a key adds a second entry, as no search is made
        // for the first.
        node.GetComponent<LocalizationTextManager>()->textAndKeys.emplace_back().key =
            std::move(key);
    }
};

/// The game manager's state and steps; a scene that runs with no game around passes nothing.
class ManagedGameState final : public world::GameState {
public:
    // Placed first in the conditions below, where && stops before a missing manager is used. Those
    // queries then answer false.
    bool IsRunning() const override { return static_cast<bool>(GameManager::Instance); }

    bool IsAtChapter(int chapter) const override {
        return IsRunning() && GameManager::Instance->IsAtChapter(chapter);
    }

    bool IsInPerformance() const override {
        return IsRunning() &&
               GameManager::Instance->currentScene == GameManager::SceneType::Perfromance;
    }

    bool IsLoading() const override { return IsRunning() && GameManager::Instance->IsLoading(); }
    bool IsPassAll() const override { return IsRunning() && GameManager::Instance->IsPassAll(); }

    void PassLevel() override {
        if (IsRunning()) {
            GameManager::Instance->PassLevel();
        }
    }

    void LoadChapter(int chapter) override {
        if (IsRunning()) {
            GameManager::Instance->LoadChapter(chapter);
        }
    }

    // Needs a game manager, whereas PassLevel and LoadChapter are dropped without one.
    void EnterPerformance() override { GameManager::Instance->EnterPerformance(); }

    void SetReborn(Ref<Node> place, world::ColorType color) override {
        // The scene must hold a LevelManager. Setting both place and colour raises both of its
        // flags, so the next fall uses these values. The position is copied at once, so moving the
        // node later does not move the reborn point.
        LevelManager& level = *The<Scenes>().FindComponent<LevelManager>();
        level.SetRebornPosition(std::move(place));
        // A two-way choice: any colour but Red is recorded as Black.
        if (color == world::ColorType::Red) {
            level.SetRebornColorRed();
        } else {
            level.SetRebornColorBlack();
        }
    }

    bool PointerReachesLevel() const override {
        const Ref<PanelManager> panels = PanelManager::Instance;
        // Without a panel manager the answer is false, so the pointer then counts as not reaching
        // the level.
        return panels && !panels->IsPointerOverEntity();
    }
};

/// The on-screen joystick and buttons, while the touch system is up.
class OnScreenControls final : public world::TouchInput {
public:
    float MoveHorizontal() const override {
        const Ref<MobileInputSystem> touch = MobileInputSystem::Instance;
        // Zero means no movement, so the sum with other input is unchanged while the touch system
        // is down.
        return touch ? touch->MoveHorizontal() : 0;
    }
    bool IsJump() const override {
        const Ref<MobileInputSystem> touch = MobileInputSystem::Instance;
        return touch && touch->IsJump();
    }
    bool IsOperate() const override {
        const Ref<MobileInputSystem> touch = MobileInputSystem::Instance;
        return touch && touch->IsOperate();
    }
};

}  // namespace

// Each object is registered under its interface, so world code can ask for it without knowing the
// shell's class. The unique pointers hand ownership to the services.
void ProvideWorldNeeds(engine::Services& services) {
    services.Provide<world::Sounds>(std::make_unique<ManagedSounds>());
    services.Provide<world::Assets>(std::make_unique<LoadedAssets>());
    services.Provide<world::Words>(std::make_unique<GameWords>());
    services.Provide<world::GameState>(std::make_unique<ManagedGameState>());
    services.Provide<world::TouchInput>(std::make_unique<OnScreenControls>());
}

}  // namespace shell

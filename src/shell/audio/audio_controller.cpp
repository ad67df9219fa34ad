/*
 * Plays a scene's listed music through the AudioManager and raises each piece's end event. PlayBGM
 * times that event itself, while CancelLoop leaves the timing to the manager. A jump merely sets a
 * flag, and OnFrame then starts the pieces waiting for it. Without a manager, requests do nothing.
 */
#include "shell/audio/audio_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/type_info.h"
#include "shell/audio/audio_manager.h"
#include "world/player/player.h"

namespace shell {

using namespace engine;

namespace {

constexpr float MusicVolume = 0.8f;
constexpr float ChangeFade = 0.5f;  // seconds
constexpr float StopFade = 1;

}  // namespace

void BGMAudio::Describe(TypeInfo<BGMAudio>& type) {
    type.Field("name", &BGMAudio::name);
    type.Field("loop", &BGMAudio::loop);
    type.Field("stopCurrentBGM", &BGMAudio::stopCurrentBGM);
    type.Field("fadeOutTime", &BGMAudio::fadeOutTime);
    type.Field("onAudioEnd", &BGMAudio::onAudioEnd);
}

REGISTER_COMPONENT(AudioController);

void AudioController::Describe(TypeInfo<AudioController>& type) {
    type.Field("BGMList", &AudioController::BGMList);
    type.Operation("PlayBGM", &AudioController::PlayBGM);
    type.Operation("PlayBGMOnNextJump", &AudioController::PlayBGMOnNextJump);
    type.Operation("CancelLoop", &AudioController::CancelLoop);
    type.Operation("Stop", &AudioController::Stop);
    type.Operation("StopAllBGM", &AudioController::StopAllBGM);
}

void AudioController::OnFrame() {
    // Runs again whenever the reference is empty, so a player who appears late is still found.
    if (!player) {
        player = world::Player::Find();
        if (player)
            player->AddDelegateOnJump(this, [this] { playerJump = true; });
    }
    // Flag and event are both emptied before raising, so a piece queued by a handler waits for the
    // following jump. Several jumps within one frame count as one.
    if (std::exchange(playerJump, false))
        std::exchange(OnNextJump, {}).Raise();
}

void AudioController::PlayBGM(std::string_view name) {
    if (!AudioManager::Instance)
        return;
    for (const BGMAudio& entry : BGMList) {
        if (entry.name != name)
            continue;
        // Has to precede the start below, or the new piece would be faded out with the old ones.
        if (entry.stopCurrentBGM)
            StopAllBGM(ChangeFade);
        const auto playing =
            AudioManager::Instance->PlayBGM(name, MusicVolume, entry.loop, entry.fadeOutTime);
        if (playing && !entry.loop) {
            // Matches the start of the manager's own fade: a clip of 60 seconds with a fade of 2
            // raises its event after 58.
            After(playing->Source->Clip()->Length() - entry.fadeOutTime, EndAction(entry));
        }
    }
}

void AudioController::PlayBGMOnNextJump(std::string name) {
    // The closure owns its text, since the jump may come long after the caller's string is gone.
    OnNextJump.Add(this, [this, name = std::move(name)] { PlayBGM(name); });
}

void AudioController::CancelLoop(std::string_view name) {
    if (!AudioManager::Instance)
        return;
    for (const BGMAudio& entry : BGMList) {
        if (entry.name == name) {
            AudioManager::Instance->CancelBGMLoop(name, EndAction(entry), entry.fadeOutTime);
        }
    }
}

void AudioController::Stop(std::string_view name) {
    if (AudioManager::Instance)
        AudioManager::Instance->Stop(name, StopFade);
}

void AudioController::StopAllBGM(float duration) {
    if (!AudioManager::Instance)
        return;
    AudioManager::Instance->StopAllBGM(duration);
    // Cancels the waits begun by PlayBGM, so that music cut short raises no end event.
    StopAllRoutines();
}

std::function<void()> AudioController::EndAction(const BGMAudio& entry) {
    // Holds an index, as a pointer to the entry would dangle if BGMList reallocated. The Ref
    // covers the controller itself: the persistent manager may run this after the scene has gone.
    return [self = Ref(this), index = &entry - BGMList.data()] {
        if (self)
            self->BGMList.at(index).onAudioEnd.Invoke();
    };
}

}  // namespace shell

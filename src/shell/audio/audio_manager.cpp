/*
 * Plays named clips, each on its own player node instantiated below the manager's node. Play files
 * the player in `bgms` or `sounds`; Stop starts a fade that takes it out again and puts it in
 * `ends`, which OnFrame empties at intervals. Names resolve through a dictionary that LoadClips
 * fills, so that has to run before anything can play. Players are held by references that turn
 * empty when a node is destroyed, hence the repeated checks.
 */
#include "shell/audio/audio_manager.h"

#include "base/log.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "engine/scene/template.h"
#include "engine/scene/type_info.h"
#include "shell/audio/audio_player.h"
#include "shell/files/resources_loader.h"
#include "shell/flow/game_manager.h"
#include "world/camera/cameras_controller.h"

namespace shell {

using namespace engine;

namespace {

constexpr float ClearInterval = 2;  // real seconds
constexpr size_t LengthReaders = 4;

// Works from PresetVolume and not from the current volume, so repeated changes do not accumulate:
// a preset of 0.8 gives 0.4 at factor 0.5 and 0.8 again at factor 1.
void ApplyVolumeFactor(const std::vector<AudioManager::Playing>& objects, float factor) {
    for (const auto& object : objects) {
        if (object)
            object->Source->SetVolume(factor * object->PresetVolume);
    }
}

bool IsNamed(const AudioManager::Playing& object, std::string_view name) {
    return object && object->GetNode().Name() == name;
}

}  // namespace

REGISTER_COMPONENT(AudioManager);

void AudioManager::Describe(TypeInfo<AudioManager>& type) {
    type.Field("PerformanceDebug", &AudioManager::PerformanceDebug);
    type.Field("PublicBGMVolume", &AudioManager::PublicBGMVolume);
    type.Field("PublicSoundVolume", &AudioManager::PublicSoundVolume);
    type.Property("Performance", &AudioManager::Performance, &AudioManager::SetPerformance);
    type.Operation("PlaySound", &AudioManager::PlaySound);
    type.Operation("PlayBGM", &AudioManager::PlayBGM);
    // Stop is overloaded, so a lambda picks the version that takes a name; the plus turns it into
    // a function pointer.
    type.Operation(
        "Stop", +[](AudioManager& manager, std::string_view name, float duration) {
            manager.Stop(name, duration);
        });
    type.Operation("StopAllBGM", &AudioManager::StopAllBGM);
    type.Operation("StopAllSound", &AudioManager::StopAllSound);
    type.Operation("StopAll", &AudioManager::StopAll);
    type.Operation("IsPlaying", &AudioManager::IsPlaying);
    type.Operation("SetBGMVolume", &AudioManager::SetBGMVolume);
    type.Operation("SetSoundVolume", &AudioManager::SetSoundVolume);
}

void AudioManager::OnCreate() {
    // A second manager, as when a scene that contains one is loaded again, removes itself and
    // leaves the first with its clips and running music.
    if (Instance) {
        GetNode().Destroy();
        return;
    }
    Instance = this;
    GetNode().MakePersistent();
    LoadClips(PerformanceDebug);
    AudioPlayerPrefab = ResourcesLoader::LoadPrefab("AudioPlayer");
    The<Sound>();  // opens the device now, rather than in the frame of the first sound
}

void AudioManager::OnFrame() {
    // The player nodes are children of this one, so they move with the camera rig too.
    if (const auto rig = world::CamerasController::Instance()) {
        GetNode().SetPosition(rig->GetNode().Position());
    }
    if (clearTime < ClearInterval) {
        // Counts real time, so ended players are cleared even while game time stands still.
        clearTime += The<Time>().RealDelta();
    } else {
        clearTime = 0;
        ClearEnded();
    }
}

AudioManager::Playing AudioManager::PlaySound(std::string_view name, float volume, bool loop,
                                              float fadeOutTime) {
    return Play(name, volume, loop, fadeOutTime, /*isBGM=*/false);
}

AudioManager::Playing AudioManager::PlayBGM(std::string_view name, float volume, bool loop,
                                            float fadeOutTime) {
    return Play(name, volume, loop, fadeOutTime, /*isBGM=*/true);
}

// An unknown name gives a warning and null, so callers have to check the result. A missing
// template throws instead, though not until a known clip is asked for.
AudioManager::Playing AudioManager::Play(std::string_view name, float volume, bool loop,
                                         float fadeOutTime, bool isBGM) {
    const auto entry = audioDictionary.find(name);
    if (entry == audioDictionary.end()) {
        base::LogWarning("{} 音频不存在！", name);
        return nullptr;
    }
    if (!AudioPlayerPrefab)
        throw std::runtime_error("the template AudioPlayer is missing");
    const Asset<AudioClip>& clip = entry->second;

    const Ref<Node> playerNode = AudioPlayerPrefab->Instantiate(GetNode());
    // FindAudio and CancelBGMLoop recognize a player by its node's name, so this has to be the
    // clip's name.
    playerNode->SetName(clip->Name());
    const Playing object = playerNode->GetComponent<AudioPlayerObject>();
    object->PresetVolume = volume;
    object->IsBGM = isBGM;
    (isBGM ? bgms : sounds).push_back(object);

    AudioSource& source = *object->Source;
    source.SetClip(clip);
    // The public volume is multiplied in here and not stored in PresetVolume, which lets later
    // changes of the setting start from the bare preset.
    source.SetVolume((isBGM ? PublicBGMVolume : PublicSoundVolume) * volume);
    source.SetLoops(loop);
    source.Play();

    // The fade ends together with the clip: 10 seconds with a fade of 2 stop at 8. The closure
    // keeps a reference that may be empty by then, which Stop accepts.
    if (!loop)
        After(clip->Length() - fadeOutTime, [=, this] { Stop(object, fadeOutTime); });
    return object;
}

// Stops one player, the first that FindAudio meets, even if several share the name.
void AudioManager::Stop(std::string_view name, float duration) {
    if (const Playing object = FindAudio(name)) {
        Stop(object, duration);
    } else {
        base::LogWarning("没有找到要停止的音频！");
    }
}

void AudioManager::Stop(Playing object, float duration) {
    if (object && !object->IsEnd)
        Start(FadeOut(object, duration));
}

Routine AudioManager::FadeOut(Playing object, float duration) {
    // Waiting a frame keeps the erase below out of the caller's loop: StopAllBGM and StopAllSound
    // are still iterating over these lists when they start the fade.
    co_await NextFrame();
    if (!object)
        co_return;
    // Once out of its list, the player is passed over by SetBGMVolume and SetSoundVolume, which
    // would otherwise overwrite the fading volume.
    std::erase(object->IsBGM ? bgms : sounds, object);

    // Eased like a tween, but not one: a scene may kill all tweens, and a loop that is in no list
    // any more would then play for ever.
    const float startVolume = object->Source->Volume();
    // The volume falls with the square of the time left: from 0.8 over 2 seconds, it is 0.2 when 1
    // second remains. A duration of 0 skips the loop, and with it the division.
    for (float left = duration; left > 0; left -= The<Time>().Delta()) {
        object->Source->SetVolume(startVolume * (left / duration) * (left / duration));
        co_await NextFrame();
        if (!object)
            co_return;
    }
    object->Source->SetVolume(0);
    object->IsEnd = true;
    // The node is not destroyed here but by the next ClearEnded, up to about ClearInterval later.
    ends.push_back(object);
}

void AudioManager::StopAllBGM(float duration) {
    for (const Playing& object : bgms)
        Stop(object, duration);
    // The chapter's music is ended through AudioPlayer as well, and that call takes no duration.
    if (AudioPlayer::Instance)
        AudioPlayer::Instance->EndChapterBGM();
}

void AudioManager::StopAllSound(float duration) {
    for (const Playing& object : sounds)
        Stop(object, duration);
}

void AudioManager::StopAll(float duration) {
    StopAllBGM(duration);
    StopAllSound(duration);
}

// Turns looping off and times the fade from the current position. At 45 seconds into a clip of 60
// with a fade of 2, it begins after 13. Every match is handled, so `onEnd` runs once for each.
void AudioManager::CancelBGMLoop(std::string_view name, std::function<void()> onEnd,
                                 float fadeOutTime) {
    for (const Playing& object : bgms) {
        if (!IsNamed(object, name))
            continue;
        AudioSource& source = *object->Source;
        source.SetLoops(false);
        After(source.Clip()->Length() - source.Position() - fadeOutTime, [=, this] {
            Stop(object, fadeOutTime);
            // Runs even if the player has disappeared in the meantime, as it does not depend on
            // what Stop found.
            if (onEnd)
                onEnd();
        });
    }
}

void AudioManager::SetBGMVolume(float volume) {
    PublicBGMVolume = volume;
    ApplyVolumeFactor(bgms, volume);
}

void AudioManager::SetSoundVolume(float volume) {
    PublicSoundVolume = volume;
    ApplyVolumeFactor(sounds, volume);
}

// Changes one player's preset and applies it at once, with the factor taken from the game's
// settings, or 1 without a GameManager. `object` must not be empty.
void AudioManager::SetVolume(Playing object, float volume) {
    object->PresetVolume = volume;
    float setting = 1;
    if (const auto game = GameManager::Instance) {
        setting = object->IsBGM ? game->BGMVolume() : game->SoundVolume();
    }
    object->Source->SetVolume(setting * volume);
}

AudioManager::Playing AudioManager::FindAudio(std::string_view name) const {
    // Music comes first, so it wins over a sound of the same name.
    for (const auto* list : {&bgms, &sounds}) {
        for (const Playing& object : *list) {
            if (IsNamed(object, name))
                return object;
        }
    }
    return nullptr;
}

void AudioManager::SetPerformance(bool value) {
    // Reloads on a real change alone, since LoadClips rebuilds the whole dictionary.
    if (std::exchange(performance, value) != value)
        LoadClips(value);
}

void AudioManager::LoadClips(bool forPerformance) {
    audioDictionary.clear();
    std::vector<Asset<AudioClip>> clips = forPerformance
                                              ? ResourcesLoader::LoadPerformanceAdudioClips()
                                              : ResourcesLoader::LoadNormalAudioClips();
    for (const auto& clip : clips) {
        audioDictionary.emplace(clip->Name(), clip);
    }
    // A sound's first play needs its length, and reading that from the file takes longer than
    // the rest of a frame's work. A few readers share the clips, so that even the first sounds
    // of a scene find theirs read.
    lengthReaders.clear();
    for (size_t reader = 0; reader < LengthReaders; ++reader) {
        // The future has to be kept: one from std::async waits in its destructor, so dropping it
        // would run the readers one after another. For the same reason, clearing the list above
        // waits for earlier readers. The copy of `clips` keeps the assets alive for the thread.
        lengthReaders.push_back(std::async(std::launch::async, [clips, reader] {
            // Readers take interleaved clips, so no two read the same index: with 10 clips, reader
            // 1 takes 1, 5 and 9.
            for (size_t i = reader; i < clips.size(); i += LengthReaders) {
                clips[i]->ReadLength();
            }
        }));
    }
}

void AudioManager::ClearEnded() {
    // Takes the list over before destroying anything, leaving `ends` empty for new arrivals.
    for (const Playing& object : std::exchange(ends, {})) {
        if (object)
            object->GetNode().Destroy();
    }
}

// Gives null without a manager as well as for an unknown name.
AudioManager::Playing PlayEffect(std::string_view name, float volume) {
    return AudioManager::Instance ? AudioManager::Instance->PlaySound(name, volume) : nullptr;
}

}  // namespace shell

#pragma once

#include <functional>
#include <future>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prelude.h"
#include "shell/audio/audio_player_object.h"

namespace engine {
class AudioClip;
class Template;
}  // namespace engine

namespace shell {

/// Plays all sounds and music by clip name, each in a player object of its own, across scenes.
/// Fades and timed stops run on scaled time.
class AudioManager final : public engine::Component {
public:
    using Playing = engine::Ref<AudioPlayerObject>;

    static inline engine::Ref<AudioManager> Instance;
    static void Describe(engine::TypeInfo<AudioManager>& type);

    /// Absent, with a warning, when there is no clip of that name. A clip that does not loop fades
    /// out over its last `fadeOutTime` seconds.
    Playing PlaySound(std::string_view name, float volume, bool loop = false,
                      float fadeOutTime = 0);
    Playing PlayBGM(std::string_view name, float volume, bool loop = false, float fadeOutTime = 0);

    /// Every stop is a fade of `duration` seconds that begins in the next frame.
    void Stop(std::string_view name, float duration);
    void Stop(Playing object, float duration);
    void StopAllBGM(float duration);
    void StopAllSound(float duration);
    void StopAll(float duration);
    /// Lets the music of that name run to its end; `onEnd` is called as its fade-out begins.
    void CancelBGMLoop(std::string_view name, std::function<void()> onEnd, float fadeOutTime);

    void SetBGMVolume(float volume);
    void SetSoundVolume(float volume);
    /// Scales `volume` by the saved volume setting, not by the two factors above.
    static void SetVolume(Playing object, float volume);

    bool IsPlaying(std::string_view name) const { return static_cast<bool>(FindAudio(name)); }
    /// Music comes before sounds; what is fading out is not found.
    Playing FindAudio(std::string_view name) const;

    /// Whether the final performance's music is loaded in place of the ordinary music.
    bool Performance() const { return performance; }
    void SetPerformance(bool value);

    void OnCreate() override;
    void OnFrame() override;

    /// Starts with the performance's clips, for a scene that is run on its own.
    bool PerformanceDebug = false;
    float PublicBGMVolume = 1;
    float PublicSoundVolume = 1;

private:
    Playing Play(std::string_view name, float volume, bool loop, float fadeOutTime, bool isBGM);
    engine::Routine FadeOut(Playing object, float duration);
    void LoadClips(bool forPerformance);
    void ClearEnded();

    std::map<std::string, engine::Asset<engine::AudioClip>, std::less<>> audioDictionary;
    engine::Asset<engine::Template> AudioPlayerPrefab;
    std::vector<std::future<void>> lengthReaders;
    bool performance = false;
    std::vector<Playing> sounds;
    std::vector<Playing> bgms;
    std::vector<Playing> ends;
    float clearTime = 0;
};

/// Plays a sound once. Does nothing when there is no audio manager.
AudioManager::Playing PlayEffect(std::string_view name, float volume = 0.6f);

}  // namespace shell

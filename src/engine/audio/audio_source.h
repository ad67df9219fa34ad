#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/resources.h"

namespace engine {

struct Voice;

/// Plays a clip, equally loud wherever its node is. It follows the application's real time, so it
/// goes on while the game is paused, and behaves the same with or without a sound device.
class AudioSource final : public Component {
public:
    static void Describe(TypeInfo<AudioSource>& type);

    const Asset<AudioClip>& Clip() const { return clip; }
    /// Stops the clip before it.
    void SetClip(Asset<AudioClip> value);
    float Volume() const { return volume; }
    /// Clamped to between 0 and 1.
    void SetVolume(float value);
    bool Loops() const { return loops; }
    /// Turned off while the clip plays, it lets the current round finish.
    void SetLoops(bool value);

    /// From the start. Nothing happens without a clip, or on a source that is not running.
    void Play();
    void Stop();
    bool IsPlaying() const;
    /// Seconds into the clip; 0 when it does not play.
    float Position() const;

    void OnFrame() override;
    void OnDisable() override { Stop(); }

private:
    double Elapsed() const;

    Asset<AudioClip> clip;
    float volume = 1;
    bool loops = false;
    std::shared_ptr<Voice> voice;
    double startTime = 0;
};

}  // namespace engine

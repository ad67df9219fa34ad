/*
 * Plays a clip by handing a Voice to Sound, but keeps time itself: whether it plays, and where it
 * is, follow from startTime and the clip's length, not from the output. The voice is shared with
 * the output, so changes to its fields reach a sound already under way. Each Play makes a new
 * voice, after Stop has flagged and dropped the one before.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/sound.h"
#include "engine/core/time.h"
#include "engine/scene/type_info.h"

namespace engine {

REGISTER_COMPONENT(AudioSource);

void AudioSource::Describe(TypeInfo<AudioSource>& type) {
    type.Setter("Clip", &AudioSource::SetClip);
    type.Property("Volume", &AudioSource::Volume, &AudioSource::SetVolume);
    type.Property("Loops", &AudioSource::Loops, &AudioSource::SetLoops);
    type.Query("IsPlaying", &AudioSource::IsPlaying);
    type.Query("Position", &AudioSource::Position);
    type.Operation("Play", &AudioSource::Play);
    type.Operation("Stop", &AudioSource::Stop);
}

void AudioSource::SetClip(Asset<AudioClip> value) {
    Stop();
    clip = std::move(value);
}

void AudioSource::SetVolume(float value) {
    volume = std::isnan(value) ? 0 : Clamp01(value);
    if (voice)
        voice->volume = volume;
}

void AudioSource::SetLoops(bool value) {
    if (IsPlaying()) {
        // With a 10 s clip looping for 25 s, Position is 5, so the start moves to 5 s ago and the
        // round ends in another 5. This must come before `loops` changes, since Position depends
        // on it.
        startTime = The<Time>().RealNow() - Position();  // earlier rounds no longer count
        voice->loops = value;
    } else {
        // Drops a voice that has run out; otherwise turning loops on would make IsPlaying true
        // again.
        Stop();
    }
    loops = value;
}

void AudioSource::Play() {
    Stop();
    // Refusing length 0 also keeps the fmod in Position from dividing by zero.
    if (!IsRunning() || !clip || clip->Length() == 0)
        return;

    voice = std::make_shared<Voice>();
    voice->clip = clip;
    voice->volume = volume;
    voice->loops = loops;
    startTime = The<Time>().RealNow();
    The<Sound>().Start(voice);
}

void AudioSource::Stop() {
    if (voice)
        std::exchange(voice, nullptr)->stopped = true;
}

bool AudioSource::IsPlaying() const {
    return voice && (loops || Elapsed() < clip->Length());
}

float AudioSource::Position() const {
    return IsPlaying() ? static_cast<float>(std::fmod(Elapsed(), clip->Length())) : 0;
}

void AudioSource::OnFrame() {
    // A loop that was turned off near its end has the next round queued already.
    if (!IsPlaying())
        Stop();
}

double AudioSource::Elapsed() const {
    return The<Time>().RealNow() - startTime;
}

}  // namespace engine

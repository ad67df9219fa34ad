#pragma once

#include <string_view>

#include "world/prelude.h"

namespace world {

/// The game's sound as the world asks for it: clips by name, across scenes. The shell fills it
/// in; where it has nothing to play with, asking does nothing.
class Sounds {
public:
    virtual ~Sounds() = default;

    /// Whether there is anything to play with.
    virtual bool IsOn() const = 0;

    /// The clip's player, absent when there is no clip of that name.
    virtual Ref<Component> Play(std::string_view clip, float volume, bool loop) = 0;
    /// Fades every player of that clip out over `duration` seconds.
    virtual void Stop(std::string_view clip, float duration) = 0;
    virtual void StopAll(float duration) = 0;
    virtual bool IsPlaying(std::string_view clip) const = 0;
    /// Sets a player's volume, scaled by the player's volume setting.
    virtual void SetVolume(Ref<Component> playing, float volume) = 0;
    /// Plays the entries of that name in the scene's own list of music.
    virtual void PlaySceneMusic(std::string_view entry) = 0;
};

/// Plays a sound once.
Ref<Component> PlayEffect(std::string_view clip, float volume = 0.6f);

}  // namespace world

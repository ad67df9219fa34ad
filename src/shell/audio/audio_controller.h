#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/prelude.h"

namespace world {
class Player;
}

namespace shell {

/// One piece of a scene's music.
struct BGMAudio {
    static void Describe(engine::TypeInfo<BGMAudio>& type);

    std::string name;
    bool loop = false;
    bool stopCurrentBGM = false;
    float fadeOutTime = 0;
    /// Raised as the fade-out begins; for a loop, only after CancelLoop.
    engine::SceneEvent onAudioEnd;
};

using BGMAudios = std::vector<BGMAudio>;

/// A scene's scripted music: pieces that its events start by name, and whose ends raise events.
class AudioController final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<AudioController>& type);

    /// Plays every entry of that name; nothing when there is none.
    void PlayBGM(std::string_view name);
    void PlayBGMOnNextJump(std::string name);
    /// Lets a looping entry run to its end.
    void CancelLoop(std::string_view name);
    void Stop(std::string_view name);
    /// Also drops the end events that PlayBGM has pending.
    void StopAllBGM(float duration);

    void OnFrame() override;

    BGMAudios BGMList;

private:
    /// What raises the entry's end event, for as long as this controller lives.
    std::function<void()> EndAction(const BGMAudio& entry);

    engine::Ref<world::Player> player;
    bool playerJump = false;
    engine::Event<> OnNextJump;
};

}  // namespace shell

#pragma once

#include "world/prelude.h"

namespace world {

/// Keeps a pile of pills to one rattle at a time. A scene's second one removes its node.
class PillSoundManager final : public Component {
public:
    static void Describe(TypeInfo<PillSoundManager>& type);
    static Ref<PillSoundManager> Instance() { return instance; }

    void PlayUnlessPlaying();

    void OnStart() override;
    void OnFrame() override;

    /// The least time from one rattle to the next, in seconds.
    float SoundTime = 0;
    bool IsPlaying = false;
    /// The last rattle, for as long as it sounds.
    Ref<Component> SoundObj;

private:
    static inline Ref<PillSoundManager> instance;

    float curTime = 0;
};

}  // namespace world

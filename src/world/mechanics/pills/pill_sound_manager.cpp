/*
 * Lets one rattle through, then refuses others until the frames since have added up to SoundTime.
 * The first instance to start becomes the shared one.
 */
#include "world/mechanics/pills/pill_sound_manager.h"

#include "engine/scene/type_info.h"
#include "world/needs/sounds.h"

namespace world {

REGISTER_COMPONENT(PillSoundManager);

void PillSoundManager::Describe(TypeInfo<PillSoundManager>& type) {
    type.Field("SoundTime", &PillSoundManager::SoundTime);
    type.Query("IsPlaying", &PillSoundManager::IsPlaying);
}

void PillSoundManager::OnStart() {
    if (instance) {
        GetNode().Destroy();
    } else {
        instance = this;
    }
}

void PillSoundManager::PlayUnlessPlaying() {
    // With sounds off IsPlaying stays false, so the first touch after they are turned on can
    // rattle.
    if (!IsPlaying && The<Sounds>().IsOn()) {
        SoundObj = PlayEffect("PillSound");
        IsPlaying = true;
    }
}

void PillSoundManager::OnFrame() {
    if (!IsPlaying) {
        return;
    }
    curTime += The<Time>().Delta();
    if (curTime >= SoundTime) {
        IsPlaying = false;
        curTime = 0;
    }
}

}  // namespace world

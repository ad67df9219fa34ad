#include "world/mechanics/switches/operator_tip_sound.h"

#include "engine/scene/type_info.h"
#include "shell/audio/audio_manager.h"
#include "shell/flow/game_manager.h"

namespace world {

REGISTER_COMPONENT(OperatorTipSound);

void OperatorTipSound::Describe(TypeInfo<OperatorTipSound>& type) {
    type.Operation("PlaySound", &OperatorTipSound::PlaySound);
}

void OperatorTipSound::PlaySound() {
    const Ref<shell::GameManager> game = shell::GameManager::Instance;
    if (game && !game->IsLoading()) {
        shell::PlayEffect("Operator_Tip");
    }
}

}  // namespace world

#include "shell/ui/widgets/way_out.h"

#include "engine/scene/type_info.h"
#include "engine/ui/button.h"

namespace shell {

REGISTER_COMPONENT(WayOut);

void WayOut::OnLateFrame() {
    // Late, or the game manager would see the same key in an unpaused level and pause it again.
    if (std::exchange(isPressPending, false)) {
        GetNode().GetComponent<Button>()->Press();
    }
}

}  // namespace shell

#include "shell/audio/ram_collect.h"

#include "engine/core/application.h"
#include "engine/scene/type_info.h"

namespace shell {

using namespace engine;

REGISTER_COMPONENT(RamCollect);

void RamCollect::Describe(TypeInfo<RamCollect>& type) {
    type.Operation("Release", &RamCollect::Release);
}

void RamCollect::Release(Ref<Node> object) {
    if (object)
        object->DestroyNow();
    // A destroyed node holds on to its resources until the frame's end.
    App().Post([] { The<Resources>().ReleaseUnused(); });
}

}  // namespace shell

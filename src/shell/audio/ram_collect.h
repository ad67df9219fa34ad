#pragma once

#include "engine/prelude.h"

namespace shell {

/// Lets a long scene give back the memory of a part that it has finished with.
class RamCollect final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<RamCollect>& type);

    /// Destroys `object` at once, and unloads every resource that nothing uses any more.
    void Release(engine::Ref<engine::Node> object);
};

}  // namespace shell

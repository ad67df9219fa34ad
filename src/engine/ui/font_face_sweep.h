#pragma once

#include <cstdint>

#include "engine/core/services.h"

namespace engine {

/// After each scene change, keeps open only the font faces that the shown texts of the scene name.
/// A face's tables hold a few hundred kilobytes of the font library, and those of the menus'
/// many languages would otherwise stay through every level.
class FontFaceSweep final : public Service {
public:
    void OnPhase(Phase phase) override;

private:
    uint64_t sweptAfter = 0;
};

}  // namespace engine

#pragma once

#include <memory>

#include "engine/render/camera.h"
#include "engine/render/image_pass.h"
#include "engine/render/material.h"
#include "world/prelude.h"

namespace world {

/// Base of the effects that put a camera's picture together from those of other cameras.
class PostEffectsBase : public ImagePass {
protected:
    /// Returns `material`, made anew unless it already uses `shader`; or none, when there is no
    /// shader or the device has refused it.
    static std::shared_ptr<Material> CheckShaderAndCreateMaterial(
        const std::shared_ptr<Shader>& shader, std::shared_ptr<Material>& material);
};

}  // namespace world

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
    /// The camera's picture, or a clear one where no camera is set: what lies over it then lies
    /// over what is already there.
    std::shared_ptr<Texture> PictureOf(const Ref<Camera>& camera) const {
        return camera ? camera->TargetTexture : nothing;
    }

private:
    std::shared_ptr<Texture> nothing = std::make_shared<Texture>(Bitmap(1, 1));
};

}  // namespace world

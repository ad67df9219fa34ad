#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {

class Material;

/// Base of the components, on a camera's node, that redraw its picture through a material.
/// The picture is the shader's main texture; several passes follow each other in order.
class ImagePass : public Component {
public:
    /// Called once for each picture: sets the material's values and returns it. With none, or one
    /// whose shader does not compile, the picture stays as it is, at no cost.
    virtual std::shared_ptr<Material> PreparePass() = 0;
    /// For work that is too slow at full size. Above 1, the material is first drawn into a picture
    /// that many times smaller, with "_IsDraft" set; the pass then finds that picture in "_Draft".
    virtual int DraftReduction() const { return 1; }
};

}  // namespace engine

#pragma once

#include <array>

#include "engine/render/batcher.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

/// A sprite stretched or sliced over the rectangle. Without one it is a plain shape, which may be
/// rounded or an outline.
class Image : public Graphic {
public:
    /// Lower left, upper left, upper right, lower right.
    using Quad = std::array<Vertex, 4>;

    static void Describe(TypeInfo<Image>& type);

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> value) { sprite = std::move(value); }

    /// The corners in the node's space, after ModifyCorners.
    Quad Corners() const;

    void Draw(Batcher& batcher, const Affine& toWorld, Color shade) override;

    /// Fits the sprite into the rectangle without distorting it.
    bool KeepAspect = false;
    /// Of a plain shape's corners; half the shorter side or more gives a pill or a disc.
    float Radius = 0;
    /// Above 0, a plain shape is only a line of this width, inside its edge.
    float Outline = 0;

protected:
    /// May recolour the corners. An image whose corners differ is drawn as one stretched quad.
    virtual void ModifyCorners(Quad&) const {}

private:
    Rect DrawnArea() const;

    std::shared_ptr<Sprite> sprite;
};

}  // namespace engine

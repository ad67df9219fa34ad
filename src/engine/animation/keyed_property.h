#pragma once

#include "engine/animation/key_frames.h"
#include "engine/scene/target.h"

namespace engine {

class Renderer;
class Sprite;

/// KeyFrames bound to a member in the scene. Fractions, vectors and colours are blended; any other
/// value is set when its key is reached.
class KeyedProperty {
public:
    /// The entry's key is a Target, or "PATH:material.NAME".
    KeyedProperty(const Data& entry, const ReadContext& context);

    float Length() const { return frames.length; }
    /// Notes the present value, from which the first key is approached.
    void Begin();
    /// A `weight` below 1 keeps that much nearer to the value noted by Begin.
    void Show(float time, float weight);
    /// The sprites that its keys show, as a flip-book's, each once.
    const std::vector<std::shared_ptr<Sprite>>& Sprites() const { return sprites; }

private:
    bool BindToMaterial(const Data& entry);
    void HoldSprite(const Data& name);
    BoundMember Resolve() const;
    Vec4 NumbersAt(float time, size_t reachedKeys) const;

    KeyFrames frames;
    ReadContext context;
    Target target;
    Ref<Renderer> renderer;
    std::shared_ptr<const Member> materialMember;

    /// One for each key; none when the values are not blended.
    std::vector<Vec4> numbers;
    Vec4 numbersAtBegin{0};
    size_t reachedWhenShown = 0;
    /// Held while the keys are, so that they are loaded once.
    std::vector<std::shared_ptr<Sprite>> sprites;
};

}  // namespace engine

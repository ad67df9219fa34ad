#pragma once

#include "engine/animation/keyed_property.h"
#include "engine/animation/timed_events.h"

namespace engine {

class Texture;

/// Keyed properties and events, bound to the nodes of a scene, and how far they have played.
class AnimationClip {
public:
    /// Takes one of "Keys", "Events", "Length", "Loop" and "BlendIn".
    void ReadEntry(const Data& entry, const ReadContext& context);

    /// Of one pass: as written, or else up to the last key or event.
    float Length() const;

    void Begin();
    /// Poses the properties for `time` seconds after Begin. A clip that is over lets go of them,
    /// so that code can move them on.
    void Show(double time);
    /// See TimedEvents::CallNext.
    bool CallNextEvent(double time) { return events.CallNext(time, loops ? Length() : 0); }
    /// Those of the sprites that its keys show, each once.
    std::vector<std::shared_ptr<Texture>> Pictures() const;

private:
    std::vector<KeyedProperty> properties;
    TimedEvents events;
    std::optional<float> writtenLength;
    float lengthOfKeys = 0;
    bool loops = false;
    float blendIn = 0;
    bool isOver = false;
};

}  // namespace engine

/*
 * Reads a clip field by field, then poses its properties for a given time. Begin must come before
 * each new playback, since it rewinds the events and clears `isOver`. Show turns the time since
 * Begin into a time within the pass and a blending weight, and hands both to every property.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "engine/animation/moment.h"
#include "engine/render/sprite.h"

namespace engine {

void AnimationClip::ReadEntry(const Data& entry, const ReadContext& context) {
    if (entry.Key() == "Keys") {
        for (const Data& property : entry.Entries()) {
            properties.emplace_back(property, context);
            lengthOfKeys = std::max(lengthOfKeys, properties.back().Length());
        }
    } else if (entry.Key() == "Events") {
        events.ReadFrom(entry, context);
    } else if (entry.Key() == "Length") {
        writtenLength = ReadSeconds(entry);
    } else if (entry.Key() == "Loop") {
        loops = entry.Bool();
    } else if (entry.Key() == "BlendIn") {
        blendIn = ReadSeconds(entry);
    } else {
        entry.Fail("a clip has no such field");
    }
}

float AnimationClip::Length() const {
    // A written length wins even where keys or events lie beyond it.
    return writtenLength.value_or(std::max(lengthOfKeys, events.Length()));
}

void AnimationClip::Begin() {
    isOver = false;
    events.Rewind();
    for (KeyedProperty& property : properties) {
        property.Begin();
    }
}

void AnimationClip::Show(double time) {
    if (isOver) {
        return;
    }
    const float length = Length();
    const bool repeats = loops && length > 0;
    // Set before posing, so this call still shows the final pose and only later ones return early.
    // With length 0.2 and `blendIn` 0.5, the clip goes on until 0.5 to finish blending.
    isOver = !repeats && HasReached(time, std::max(length, blendIn));

    // For a clip of 1 second, time 2.5 gives 0.5 if it repeats and 1 if not.
    const float timeInPass = repeats ? std::fmod(time, length) : std::min<double>(time, length);
    const float weight = HasReached(time, blendIn) ? 1 : Eased(Ease::InOutSine, time / blendIn);
    for (KeyedProperty& property : properties) {
        property.Show(timeInPass, weight);
    }
}

std::vector<std::shared_ptr<Texture>> AnimationClip::Pictures() const {
    std::vector<std::shared_ptr<Texture>> pictures;
    for (const KeyedProperty& property : properties) {
        for (const std::shared_ptr<Sprite>& sprite : property.Sprites()) {
            if (sprite->texture && std::ranges::find(pictures, sprite->texture) == pictures.end()) {
                pictures.push_back(sprite->texture);
            }
        }
    }
    return pictures;
}

}  // namespace engine

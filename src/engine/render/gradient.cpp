/*
 * Splits a list of timed colours into colour and alpha keys, which are interpolated separately and
 * multiplied together on evaluation.
 */
#include "engine/render/gradient.h"

#include "engine/scene/value.h"

namespace engine {
namespace {

template <typename Key, typename Value>
Value Interpolate(const std::vector<Key>& keys, Value Key::*value, float time, Value fallback) {
    const Key* before = nullptr;
    const Key* after = nullptr;
    for (const Key& key : keys) {
        // Keys may come in any order; of several at one time the last listed wins here, the first
        // listed below, which makes a hard step.
        if (key.time <= time && (!before || key.time >= before->time))
            before = &key;
        if (key.time > time && (!after || key.time < after->time))
            after = &key;
    }
    if (!before)
        return after ? after->*value : fallback;
    if (!after)
        return before->*value;
    // The divisor is above zero, as before->time <= time < after->time: keys at 0.2 and 0.6 blend
    // by 0.25 at 0.3.
    return Lerp(before->*value, after->*value,
                (time - before->time) / (after->time - before->time));
}

}  // namespace

Color Gradient::Evaluate(float time) const {
    Color color = Interpolate(colorKeys, &ColorKey::color, time, Color{1, 1, 1, 1});
    color.a *= Interpolate(alphaKeys, &AlphaKey::alpha, time, 1.0f);
    return color;
}

void Gradient::ReadFrom(const Data& data, const ReadContext&) {
    *this = {};
    for (const Data& key : data.Items()) {
        if (key.Items().size() != 2)
            key.Fail("expected [time, colour]");
        const auto time = Read<float>(key.Items()[0]);
        const auto color = Read<Color>(key.Items()[1]);
        // Alpha is 1 here, or Evaluate would multiply the same alpha in twice.
        colorKeys.push_back({time, color.WithAlpha(1)});
        alphaKeys.push_back({time, color.a});
    }
}

}  // namespace engine

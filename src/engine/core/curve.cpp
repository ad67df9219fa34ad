/*
 * Evaluates a piecewise cubic through keys. The constructor checks the times and fills in absent
 * slopes, so with two or more keys Evaluate can read every slope without a test. ReadFrom builds
 * its result through the same constructor, so data meets the same rules.
 */
#include "engine/core/curve.h"

#include "engine/scene/value.h"

namespace engine {
namespace {

Curve::Key ReadKey(const Data& data) {
    const auto numbers = Read<std::vector<float>>(data);
    if (numbers.size() != 2 && numbers.size() != 3) {
        data.Fail("a key is [time, value] or [time, value, slope]");
    }
    return {numbers[0], numbers[1], numbers.size() == 3 ? std::optional(numbers[2]) : std::nullopt};
}

/// The harmonic mean, or flat at a peak: with these a cubic never overshoots its keys.
float SlopeBetween(float before, float after) {
    // Secants 1 and 3 give 1.5; 1 and -2 give 0. The test also keeps a zero sum out of the
    // division.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

Curve::Curve(std::vector<Key> givenKeys, Wrap wrap) : keys(std::move(givenKeys)), wrap(wrap) {
    // Equal times are refused too, as they would make a segment's span zero and the divisions by
    // it meaningless.
    if (std::ranges::adjacent_find(keys, std::greater_equal(), &Key::time) != keys.end()) {
        throw std::invalid_argument("the times of a curve's keys must rise");
    }
    // A lone key is skipped because it has no neighbour to take a secant from.
    for (size_t i = 0; i < keys.size() && keys.size() > 1; ++i) {
        keys[i].slope = keys[i].slope.value_or(NaturalSlope(i));
    }
}

void Curve::ReadFrom(const Data& data, const ReadContext&) {
    if (data.IsScalar()) {
        *this = Curve({Key{0, Read<float>(data)}});
        return;
    }
    Wrap readWrap = Wrap::Clamp;
    if (data.IsMap()) {
        for (const Data& entry : data.Entries()) {
            if (entry.Key() == "Wrap") {
                readWrap = Read<Wrap>(entry);
            } else if (entry.Key() != "Keys") {
                entry.Fail("a curve has no \"" + entry.Key() + "\"");
            }
        }
    }
    std::vector<Key> readKeys;
    for (const Data& item : (data.IsMap() ? data.At("Keys") : data).Items()) {
        readKeys.push_back(ReadKey(item));
    }
    try {
        *this = Curve(std::move(readKeys), readWrap);
    } catch (const std::invalid_argument& error) {
        data.Fail(error.what());
    }
}

float Curve::Evaluate(float time) const {
    if (keys.size() < 2) {
        return keys.empty() ? 0 : keys.front().value;
    }
    time = Wrapped(time);
    // Finds the first key strictly later than `time`, so a time exactly on a key begins the
    // segment after it.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.begin() ? keys.front().value : keys.back().value;
    }

    const Key& previous = *std::prev(next);
    const float span = next->time - previous.time;
    const float t = (time - previous.time) / span;
    // The slopes' share of a Hermite cubic. For keys (0, 0) and (1, 1) with slopes 1, t = 0.25
    // gives 0.15625 from the Lerp and 0.09375 from the bend: 0.25, a straight line.
    const float bend = (1 - t) * *previous.slope - t * *next->slope;
    return Lerp(previous.value, next->value, t * t * (3 - 2 * t)) + t * (1 - t) * span * bend;
}

float Curve::Wrapped(float time) const {
    if (wrap == Wrap::Clamp) {
        return time;
    }
    const float start = keys.front().time;
    const float length = keys.back().time - start;
    const float period = wrap == Wrap::Loop ? length : 2 * length;
    // floor keeps the phase positive before the first key. With keys from 0 to 2, Loop takes -0.5
    // to 1.5; PingPong has period 4 and takes 3 back to 1.
    const float phase = time - start - period * std::floor((time - start) / period);
    return start + (phase > length ? period - phase : phase);
}

float Curve::SecantAfter(size_t index) const {
    return (keys[index + 1].value - keys[index].value) / (keys[index + 1].time - keys[index].time);
}

float Curve::NaturalSlope(size_t index) const {
    const size_t last = keys.size() - 1;
    if (index > 0 && index < last) {
        return SlopeBetween(SecantAfter(index - 1), SecantAfter(index));
    }
    if (wrap == Wrap::Clamp) {
        return SecantAfter(index == 0 ? 0 : last - 1);
    }
    // Under Loop both end keys get the same slope, so the seam has no corner; under PingPong they
    // are flat, so the turn has none.
    return wrap == Wrap::Loop ? SlopeBetween(SecantAfter(last - 1), SecantAfter(0)) : 0;
}

}  // namespace engine

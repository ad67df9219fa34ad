/*
 * Shakes a node along a path of offsets drawn when the tween begins. Each update turns progress
 * into a point between two neighbouring offsets, and an overlay swaps the last offset on the node
 * for the new one.
 */
#include "engine/animation/shake.h"

#include "engine/core/random.h"
#include "engine/core/services.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr float MostJolts = 10'000;

/// The offsets that a shake passes through, from zero to zero.
std::vector<Vec2> DrawJolts(float duration, const ShakeStyle& style, float direction) {
    // Half a second at 10 jolts a second gives count 5 and 6 points, the first and last zero; with
    // fadeOut the others have 1, 0.8, 0.6 and 0.4 of the strength.
    const int count = std::min(std::max(2.0f, style.vibrato * duration), MostJolts);
    std::vector<Vec2> jolts(count + 1, Vec2(0));
    for (int i = 1; i < count; ++i) {
        const float fade = style.fadeOut ? 1 - (i - 1.0f) / count : 1;
        jolts[i] = Rotated({style.strength * fade, 0}, direction);
        direction += 180 + The<Random>().Range(-style.randomness, style.randomness);
    }
    return jolts;
}

Vec2 OffsetAt(const std::vector<Vec2>& jolts, float t) {
    const float place = Clamp01(t) * (jolts.size() - 1);
    // At t = 1 the cap picks the last pair, where index + 1 is still in range.
    const size_t index = std::min<size_t>(place, jolts.size() - 2);
    return Lerp(jolts[index], jolts[index + 1], Eased(Ease::InOutSine, place - index));
}

/// Lays a changing offset over a value that others may change too.
template <typename V>
class Overlay {
public:
    V Apply(V current, V newOffset) {
        // Left alone, the value comes back to exactly where it was.
        if (current != rest + offset) {
            // With rest 5 and offset 2 the value was left at 7; finding 8 means that something
            // else added 1, so rest becomes 6.
            rest = current - offset;
        }
        offset = newOffset;
        return rest + offset;
    }

private:
    V rest{0};
    V offset{0};
};

}  // namespace

Tween ShakePosition(Ref<Node> node, float duration, ShakeStyle style) {
    const auto begin = [=]() -> Tween::Blend {
        return [node, jolts = DrawJolts(duration, style, The<Random>().Range(0, 360)),
                overlay = Overlay<Vec2>()](float t) mutable {
            node->SetLocalPosition(overlay.Apply(node->LocalPosition(), OffsetAt(jolts, t)));
        };
    };
    return Tween(node, duration, begin).SetEase(Ease::Linear);
}

Tween ShakeRotation(Ref<Node> node, float duration, ShakeStyle style) {
    const auto begin = [=]() -> Tween::Blend {
        return [node, jolts = DrawJolts(duration, style, 180 * The<Random>().Index(2)),
                overlay = Overlay<float>()](float t) mutable {
            // Only x counts, so a jolt 60 degrees off the axis turns the node by half its
            // strength.
            node->SetLocalRotation(overlay.Apply(node->LocalRotation(), OffsetAt(jolts, t).x));
        };
    };
    return Tween(node, duration, begin).SetEase(Ease::Linear);
}

}  // namespace engine

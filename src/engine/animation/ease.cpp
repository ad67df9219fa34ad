/*
 * Computes how far a movement has come for each Ease. EaseIn holds the In curve of every shape,
 * and Eased makes the other sides from it: Out is In turned around, InOut is two In curves at half
 * size. Eased finds shape and side by arithmetic on the enum's value, so Ease, Shape and Side have
 * to keep matching orders.
 */
#include "engine/animation/ease.h"

#include "engine/scene/value.h"

namespace engine {
namespace {

// In the order in which Ease lists its shapes.
enum class Shape { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Side { In, Out, InOut };
constexpr int SideCount = 3;

float Elastic(float t, float period) {
    // The swing doubles with every tenth of t and ends at exactly 1. At t = 0 its size is still
    // 2^-10, about 0.001, so Eased answers for the ends itself.
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / period);
}

float Back(float t, float overshoot) {
    // Below zero until t reaches overshoot / (overshoot + 1). With 1.70158 that is about 0.63, and
    // the deepest point is about -0.1.
    return t * t * ((overshoot + 1) * t - overshoot);
}

/// A fall and three rebounds, each half as long as the one before.
float BounceOut(float t) {
    // The fall takes 1 unit of x and the rebounds 1, 0.5 and 0.25, together 2.75.
    const float x = t * 2.75f;
    const auto arc = [x](float middle, float reach) {
        // A parabola that is 1 at `reach` to either side of `middle`, so neighbouring arcs meet at
        // 1. Its lowest point is 1 - reach * reach: 0.75 for the first rebound.
        return 1 - reach * reach + (x - middle) * (x - middle);
    };
    if (x < 1) {
        return arc(0, 1);
    }
    if (x < 2) {
        return arc(1.5f, 0.5f);
    }
    return x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

/// A half of an InOut ease covers half the way, so it swings harder to look the same.
float EaseIn(Shape shape, float t, bool isHalf) {
    switch (shape) {
        case Shape::Sine:
            return 1 - std::cos(t * Pi / 2);
        case Shape::Quad:
            return t * t;
        case Shape::Cubic:
            return t * t * t;
        case Shape::Quart:
            return t * t * t * t;
        case Shape::Quint:
            return t * t * t * t * t;
        case Shape::Expo:
            return std::exp2(10 * (t - 1));
        case Shape::Circ:
            return 1 - std::sqrt(1 - t * t);
        case Shape::Elastic:
            return Elastic(t, isHalf ? 0.45f : 0.3f);
        case Shape::Back:
            // The larger overshoot dips to about -0.2, which Eased halves to the same -0.1 as a
            // whole ease.
            return Back(t, 1.70158f * (isHalf ? 1.525f : 1));
        case Shape::Bounce:
            // BounceOut is written as an Out curve, so it is turned around here; Eased turns it
            // back for Out.
            return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

std::string_view EnumNames(Ease) {
    return "Linear InSine OutSine InOutSine InQuad OutQuad InOutQuad InCubic OutCubic InOutCubic "
           "InQuart OutQuart InOutQuart InQuint OutQuint InOutQuint InExpo OutExpo InOutExpo "
           "InCirc OutCirc InOutCirc InElastic OutElastic InOutElastic InBack OutBack InOutBack "
           "InBounce OutBounce InOutBounce";
}

Ease EaseNamed(std::string_view name) {
    const std::optional<Ease> ease = ParseEnum<Ease>(name);
    if (!ease) {
        throw std::invalid_argument("there is no ease \"" + std::string(name) + "\"");
    }
    return *ease;
}

float Eased(Ease ease, float t) {
    if (ease == Ease::Linear || t <= 0 || t >= 1) {
        return Clamp01(t);
    }
    // InOutCubic has the index 8: 8 / 3 is 2, Cubic, and 8 % 3 is 2, InOut.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto shape = static_cast<Shape>(index / SideCount);
    const auto side = static_cast<Side>(index % SideCount);
    if (side == Side::In) {
        return EaseIn(shape, t, false);
    }
    if (side == Side::Out) {
        return 1 - EaseIn(shape, 1 - t, false);
    }
    // The halves meet at 0.5. For InOutQuad, t = 0.25 gives 0.5 * 0.5 / 2 = 0.125 and t = 0.75
    // gives 1 - 0.125 = 0.875.
    return t < 0.5f ? EaseIn(shape, 2 * t, true) / 2 : 1 - EaseIn(shape, 2 - 2 * t, true) / 2;
}

}  // namespace engine

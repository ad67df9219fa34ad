#pragma once

#include <string_view>

namespace engine {

/// How a movement gathers and loses speed. After Linear, each shape comes as In, Out and InOut.
enum class Ease {
    // clang-format off
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

std::string_view EnumNames(Ease);

/// The ease of exactly that name; throws when there is none.
Ease EaseNamed(std::string_view name);

/// The part of the way that is done after the part `t` of the time: exactly 0 and 1 at the ends,
/// and beyond them in between for an ease that overshoots.
float Eased(Ease ease, float t);

}  // namespace engine

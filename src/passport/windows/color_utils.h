#pragma once

#include "engine/core/color.h"

namespace passport {

/// The colours that the passport's windows switch between.
struct ColorUtils {
    static constexpr engine::Color DisableColor = engine::Color::FromBytes(8, 4, 4, 51);
    static constexpr engine::Color EnableColor = engine::Color::FromBytes(8, 4, 4, 255);
    /// Behind an entry that the server rejected, until it is edited.
    static constexpr engine::Color InputErrorColor = engine::Color::FromBytes(237, 91, 91, 128);
    static constexpr engine::Color InputNormalColor = engine::Color::FromBytes(214, 214, 214, 128);
};

}  // namespace passport

#pragma once

#include <cstdint>
#include <string_view>

#include "engine/ui/image.h"

namespace platform_sdk {

enum class FadeMode { LeftTORight, UpToDown, LeftUpTORightDown, LeftDownTORightUp };

inline std::string_view EnumNames(FadeMode) {
    return "LeftTORight UpToDown LeftUpTORightDown LeftDownTORightUp";
}

/// An image whose opacity runs from one side or corner to the opposite one.
class FadeImage : public engine::Image {
public:
    static void Describe(engine::TypeInfo<FadeImage>& type);

    platform_sdk::FadeMode FadeMode = platform_sdk::FadeMode::LeftTORight;
    // From 0 to 255.
    int FadeStartAlpha = 0;
    int FadeEndAlpha = 255;

protected:
    void ModifyCorners(Quad& corners) const override;
};

}  // namespace platform_sdk

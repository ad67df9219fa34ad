#include "platform_sdk/common/fade_image.h"

#include <algorithm>
#include <array>

#include "engine/scene/type_info.h"

namespace platform_sdk {

void FadeImage::Describe(engine::TypeInfo<FadeImage>& type) {
    type.Base<engine::Image>();
    type.Field("FadeMode", &FadeImage::FadeMode);
    type.Field("FadeStartAlpha", &FadeImage::FadeStartAlpha);
    type.Field("FadeEndAlpha", &FadeImage::FadeEndAlpha);
}

void FadeImage::ModifyCorners(Quad& corners) const {
    const int start = std::clamp(FadeStartAlpha, 0, 255);
    const int end = std::clamp(FadeEndAlpha, 0, 255);
    const int mid = (start + end) / 2;
    const std::array<std::array<int, 4>, 4> alphasByMode{{
        {start, start, end, end},
        {start, end, end, start},
        {mid, start, mid, end},
        {start, mid, end, mid},
    }};

    const auto mode = static_cast<size_t>(FadeMode);
    if (mode >= alphasByMode.size()) {
        return;
    }
    for (size_t corner = 0; corner < corners.size(); ++corner) {
        corners[corner].color.a = static_cast<float>(alphasByMode[mode][corner]) / 255;
    }
}

}  // namespace platform_sdk

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace engine {
class Texture;
struct Sprite;
}  // namespace engine

namespace platform_sdk {

/// One QR code, in the three forms in which it can be shown or passed on.
struct GenerateQrCodeInfo {
    /// The symbol is turned a quarter turn anticlockwise, which scanners do not mind.
    static GenerateQrCodeInfo Of(std::string_view text, int width, int height, engine::Color dark,
                                 engine::Color light);

    std::shared_ptr<engine::Texture> Texture;
    std::shared_ptr<engine::Sprite> Sprite;
    std::string PngBytes;
};

}  // namespace platform_sdk

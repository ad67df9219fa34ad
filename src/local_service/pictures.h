#pragma once

#include <string>
#include <string_view>

// Both give the bytes of a PNG file.

namespace local_service {

std::string QrCodePicture(std::string_view text, int size);

/// The digits in an unsteady hand, with a line through them.
std::string CaptchaPicture(std::string_view digits);

}  // namespace local_service

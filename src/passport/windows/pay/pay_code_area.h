#pragma once

#include <string>

#include "engine/core/ref.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace passport {

/// The square of the pay window that shows a code, and over it what has become of the code.
struct PayCodeArea {
    /// A picture file in Base64. Throws when it is none.
    void ShowPicture(const std::string& base64) const;
    /// Throws when the text does not fit into a QR code.
    void ShowEncoded(const std::string& content) const;
    void ClearCode() const;

    /// Fades the code, and lets the player ask for another.
    void ShowScanTip(const std::string& text, const char* icon) const;
    void HideScanTip() const;
    void DisableRefresh() const;

    engine::Ref<engine::Image> code;
    engine::Ref<engine::CanvasGroup> scanTip;
    engine::Ref<engine::Image> scanTipImage;
    engine::Ref<engine::Text> scanTipText;
    engine::Ref<engine::Button> refreshButton;
};

}  // namespace passport

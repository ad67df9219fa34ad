/*
 * Draws on the widgets of the pay window's code square, which all these const methods reach
 * through refs, so they change the widgets and not the struct. A code arrives either as a finished
 * picture or as text to encode. When it is used up, ShowScanTip fades it and enables the refresh
 * button. HideScanTip takes away only the tip, not the fading.
 */
#include "passport/windows/pay/pay_code_area.h"

#include "base/encoding.h"
#include "engine/prelude.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform_sdk/common/qr_picture.h"

namespace passport {

using engine::Sprite;
using engine::Texture;

void PayCodeArea::ShowPicture(const std::string& base64) const {
    // The server draws it several times larger than it is shown.
    const auto texture = std::make_shared<Texture>(
        engine::Bitmap::Decode(base::FromBase64(base64).value_or("")), Texture::Filter::Mipmapped);
    // Sprite::Of is handed the shared texture, so no member has to keep it.
    code->SetSprite(Sprite::Of(texture, {0, 0}));
    // ShowScanTip may have faded this same image to 0.1.
    code->SetAlpha(1);
}

void PayCodeArea::ShowEncoded(const std::string& content) const {
    platform_sdk::DrawQrCode(*code, content,
                             {.level = base::QrErrorCorrection::M, .isTurned = true});
}

void PayCodeArea::ClearCode() const {
    code->SetSprite(nullptr);
}

void PayCodeArea::ShowScanTip(const std::string& text, const char* icon) const {
    scanTip->SetAlpha(1);
    scanTipText->SetText(text);
    scanTipImage->SetSprite(engine::The<engine::Resources>().Load<Sprite>(icon));
    // The only place in the struct that enables the button; DisableRefresh undoes it.
    refreshButton->Interactable = true;
    code->SetAlpha(0.1f);
}

void PayCodeArea::HideScanTip() const {
    scanTip->SetAlpha(0);
}

void PayCodeArea::DisableRefresh() const {
    refreshButton->Interactable = false;
}

}  // namespace passport

#include "platform_sdk/desktop/qr_login/qr_code_view.h"

#include "base/browser.h"
#include "engine/render/sprite.h"
#include "engine/scene/type_info.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text.h"
#include "platform_sdk/common/qr_picture.h"
#include "platform_sdk/common/window_stack.h"
#include "platform_sdk/desktop/qr_login/qr_code_service.h"
#include "platform_sdk/desktop/reports/narwen_sdk_adapter.h"
#include "platform_sdk/desktop/ui/string_utils.h"

namespace platform_sdk {

using engine::CanvasGroup;
using engine::Image;
using engine::Text;
using engine::The;

void QrCodeView::Describe(engine::TypeInfo<QrCodeView>& type) {
    type.Base<BaseView>();
}

void QrCodeView::OnInit() {
    title = Part<Text>("BackGround/Text");
    helperButton = PartNode("BackGround/QrCodeHelperButton");
    tipHelperCanvas = Part<CanvasGroup>("BackGround/HelpTipPanel");
    qrCodeImage = Part<Image>("BackGround/QrCodePanel/QrCodeImage");
    scanTipCanvas = Part<CanvasGroup>("BackGround/QrCodePanel/ScanTipPanel");
    scanTipImage = Part<Image>("BackGround/QrCodePanel/ScanTipPanel/ScanTipImage");
    scanTipText = Part<Text>("BackGround/QrCodePanel/ScanTipPanel/ScanTipText");
    downloadCanvas = Part<CanvasGroup>("BackGround/DownloadButton");
    downloadText = Part<Text>("BackGround/DownloadButton/Text");
    originHelpButtonPositionX = helperButton->LocalPosition().x;

    OnClick("BackGround/DownloadButton", [this] { OnClickDownloadButton(); });
    const auto hover = Part<engine::EventTrigger>("BackGround/QrCodeHelperButton");
    hover->Entered.Add(this, [this] { tipHelperCanvas->SetAlpha(1); });
    hover->Exited.Add(this, [this] { tipHelperCanvas->SetAlpha(0); });

    tipHelperCanvas->SetAlpha(0);
    HideScanTip();
}

void QrCodeView::Offer(CanvasGroup& group, bool isOffered) {
    group.SetAlpha(isOffered ? 1 : 0);
    group.Interactable = isOffered;
}

void QrCodeView::SetTitle(const std::string& text) {
    title->SetText(text);
    const int width = StringUtils::CalculateLengthOfText(text, *title);
    title->GetRectangle().SetWidth(static_cast<float>(width));

    // In the card's units and not the screen's, so that it fits at every window size.
    const float x = originHelpButtonPositionX + static_cast<float>(width / 4 + 10);
    for (engine::Node* node : {helperButton.Get(), &tipHelperCanvas->GetNode()}) {
        node->SetLocalPosition({x, node->LocalPosition().y});
    }
    tipHelperCanvas->SetAlpha(0);
}

void QrCodeView::OfferDownload() {
    downloadUrl = QrCodeService::Instance().AppDownloadUrl;
    Offer(*downloadCanvas, !downloadUrl.value_or("").empty());
    if (downloadUrl) {
        const std::string app =
            engine::EscapeMarkup(QrCodeService::Instance().AppName.value_or(""));
        downloadText->SetText("请使用<color=#080404> 【" + app + "】 </color>扫码授权登录");
    }
}

void QrCodeView::OnClickDownloadButton() {
    if (downloadUrl) {
        The<base::Browser>().Open(*downloadUrl);
        NarwenSdkAdapter::Instance().OnClickDownloadLink();
    }
}

void QrCodeView::BeginWaiting() {
    Windows().ShowUI(WindowStack::SpinnerName);
}

void QrCodeView::EndWaiting() {
    Windows().CloseUI(WindowStack::SpinnerName);
}

void QrCodeView::DrawCode(const std::string& content) {
    ClearCode();
    DrawQrCode(*qrCodeImage, content);
}

void QrCodeView::ClearCode() {
    qrCodeImage->SetSprite(nullptr);
    qrCodeImage->SetAlpha(0);
}

void QrCodeView::ShowScanTip(const std::string& text, const char* icon,
                             std::optional<float> dimming) {
    scanTipCanvas->SetAlpha(1);
    scanTipText->SetText(text);
    scanTipImage->SetSprite(The<engine::Resources>().Load<engine::Sprite>(icon));
    if (dimming) {
        scanTipCanvas->GetNode().GetComponent<Image>()->SetColor({0, 0, 0, *dimming});
    }
}

void QrCodeView::HideScanTip() {
    scanTipCanvas->SetAlpha(0);
}

}  // namespace platform_sdk

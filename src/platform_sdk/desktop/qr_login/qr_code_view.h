#pragma once

#include <optional>
#include <string>

#include "platform_sdk/common/base_view.h"
#include "platform_sdk/common/scan_status.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace platform_sdk {

/// Base of a window with a code for the mobile app: the code itself, the layer that tells its
/// status, the title with its help button, and the link to the app's download page.
class QrCodeView : public BaseView {
public:
    static void Describe(engine::TypeInfo<QrCodeView>& type);

    void OnInit() override;

protected:
    static constexpr const char* SuccessIcon = "Sprites/ZRQrCodeScanSuccess";
    static constexpr const char* TimeoutIcon = "Sprites/ZRQrCodeScanTimeout";
    static constexpr const char* FailureIcon = "Sprites/ZRQrCodeScanFailure";
    /// Nobody has the phone ready sooner.
    static constexpr float SecondsBeforePolling = 3;

    /// Shows a group and lets it be used, or neither.
    static void Offer(engine::CanvasGroup& group, bool isOffered);

    /// The help button and its tip move along with the title's end.
    void SetTitle(const std::string& text);
    /// Offers the link if the game configuration has an address.
    void OfferDownload();

    // The spinner over the window.
    void BeginWaiting();
    void EndWaiting();

    void DrawCode(const std::string& content);
    void ClearCode();
    /// Covers the code. Without `dimming` the layer stays as dark as it was.
    void ShowScanTip(const std::string& text, const char* icon, std::optional<float> dimming = {});
    void HideScanTip();

private:
    void OnClickDownloadButton();

    engine::Ref<engine::Text> title;
    engine::Ref<engine::Node> helperButton;
    engine::Ref<engine::CanvasGroup> tipHelperCanvas;
    engine::Ref<engine::Image> qrCodeImage;
    engine::Ref<engine::CanvasGroup> scanTipCanvas;
    engine::Ref<engine::Image> scanTipImage;
    engine::Ref<engine::Text> scanTipText;
    engine::Ref<engine::CanvasGroup> downloadCanvas;
    engine::Ref<engine::Text> downloadText;
    std::optional<std::string> downloadUrl;
    float originHelpButtonPositionX = 0;
};

}  // namespace platform_sdk

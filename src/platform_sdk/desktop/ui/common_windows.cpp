/*
 * Registers the SDK's own window components and names the base of each, so that they take over the
 * shared views' behaviour and differ mainly in how they log.
 */
#include "platform_sdk/desktop/ui/common_windows.h"

#include "engine/scene/type_info.h"
#include "platform_sdk/zr_log.h"

namespace platform_sdk {

REGISTER_COMPONENT(ToastPanel);
REGISTER_COMPONENT(WaitForNetWindow);
REGISTER_COMPONENT(LoadingWindow);
REGISTER_COMPONENT(ZRFadeImage);

void ToastPanel::Describe(engine::TypeInfo<ToastPanel>& type) {
    type.Base<ToastView>();
}

void ToastPanel::ShowTip(const std::string& tipText) {
    ZRLog::Info("ShowTip = " + tipText);
    ToastView::ShowTip(tipText);
}

// A toast without one of its parts is logged as an error, while the spinners below log it as mere
// information.
void ToastPanel::ReportMissingPart(const std::string& message) const {
    ZRLog::Error(message);
}

void WaitForNetWindow::Describe(engine::TypeInfo<WaitForNetWindow>& type) {
    type.Base<SpinnerView>();
}

void WaitForNetWindow::ReportMissingPart(const std::string& message) const {
    ZRLog::Info(message);
}

// Names WaitForNetWindow as its base, not SpinnerView, and so inherits its logging too.
void LoadingWindow::Describe(engine::TypeInfo<LoadingWindow>& type) {
    type.Base<WaitForNetWindow>();
}

void ZRFadeImage::Describe(engine::TypeInfo<ZRFadeImage>& type) {
    type.Base<FadeImage>();
}

}  // namespace platform_sdk

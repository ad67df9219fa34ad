/*
 * Registers three shared panels as this program's components, and lets the spinner also run as a
 * node inside another window, shown and hidden without the window manager.
 */
#include "passport/windows/common_panels.h"

#include "engine/scene/type_info.h"
#include "passport/windows/vt_win_manager.h"

namespace passport {

REGISTER_COMPONENT(TipPanel);
REGISTER_COMPONENT_AS(LoadingWindow, "VTLoadingWindow");
REGISTER_COMPONENT(VTFadeImage);

void TipPanel::Describe(engine::TypeInfo<TipPanel>& type) {
    type.Base<ToastView>();
}

void LoadingWindow::Describe(engine::TypeInfo<LoadingWindow>& type) {
    type.Base<SpinnerView>();
}

void LoadingWindow::ShowInPlace() {
    GetNode().SetActive(true);
    OnInit();
    OnShow({});
}

void LoadingWindow::HideInPlace() {
    GetNode().SetActive(false);
    OnClose();
}

void LoadingWindow::GiveUp(std::string message) {
    // An empty WinName marks a spinner embedded in another window. It has to hide itself here once
    // the message is out.
    if (WinName().empty()) {
        VTWinManager::Instance().ShowMessage(std::move(message));
        HideInPlace();
    } else {
        SpinnerView::GiveUp(std::move(message));
    }
}

void VTFadeImage::Describe(engine::TypeInfo<VTFadeImage>& type) {
    type.Base<FadeImage>();
}

}  // namespace passport

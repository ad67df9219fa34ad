#include "passport/windows/common_panels.h"

#include "engine/scene/type_info.h"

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

void VTFadeImage::Describe(engine::TypeInfo<VTFadeImage>& type) {
    type.Base<FadeImage>();
}

}  // namespace passport

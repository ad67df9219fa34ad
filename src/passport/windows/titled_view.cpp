#include "passport/windows/titled_view.h"

#include "engine/scene/type_info.h"
#include "engine/ui/text.h"
#include "passport/vt_config.h"

namespace passport {

void TitledView::Describe(engine::TypeInfo<TitledView>& type) {
    type.Base<BaseView>();
    type.Field("titleText", &TitledView::titleText);
    type.Field("titleLogo", &TitledView::titleLogo);
}

void TitledView::BindBackAndClose() {
    OnClick("BackGround/VTTitlePanel/GoBackButton", [this] { CloseUI(); });
    OnClick("BackGround/VTTitlePanel/CloseButton", [this] { CancelLogin(); });
}

void TitledView::ShowTitle(std::string title) {
    const bool hidesLogo = VTConfig::Instance().hidePelorinTitle;
    titleLogo->SetActive(!hidesLogo);
    titleText->GetNode().SetActive(hidesLogo);
    titleText->SetText(std::move(title));
}

}  // namespace passport

#include "passport/windows/base_view.h"

#include "engine/scene/type_info.h"
#include "passport/action_callback.h"
#include "passport/vantorel_account_data.h"
#include "passport/vt_log.h"

namespace passport {

void BaseView::Describe(engine::TypeInfo<BaseView>& type) {
    type.Base<platform_sdk::BaseView>();
    type.Operation("CancelLogin", &BaseView::CancelLogin);
}

void BaseView::OnInit() {
    try {
        BindControls();
    } catch (const std::exception& error) {
        VTLog::LogError(std::string("Can not find UI component.") + error.what());
    }
}

void BaseView::ShowLoading() {
    Windows().ShowUI(VTWinManager::SpinnerName);
}

void BaseView::HideLoading() {
    Windows().CloseUI(VTWinManager::SpinnerName);
}

void BaseView::CancelLogin() {
    CloseAllUI();
    if (VantorelAccountData::Instance().uid.empty()) {
        ActionCallback::SetCallback(ActionCallback::LOGINCANCEL);
    }
    ActionCallback::SendCallback();
}

}  // namespace passport

/*
 * Opens the address it is given in the browser, and asks for the player's state when the button is
 * clicked. The controller answers through one of the two result methods, which pass the outcome on
 * as an action.
 */
#include "passport/windows/gate/face_detect_tips_window.h"

#include "base/browser.h"
#include "engine/scene/type_info.h"
#include "passport/action_callback.h"
#include "passport/vantorel_account_data.h"

namespace passport {

REGISTER_COMPONENT(FaceDetectTipsWindow);

void FaceDetectTipsWindow::Describe(engine::TypeInfo<FaceDetectTipsWindow>& type) {
    type.Base<BaseView>();
}

void FaceDetectTipsWindow::BindControls() {
    OnClick("BackGround/ContentPanel/FinishButton", [this] {
        // Closed before the request starts, since the request puts up a spinner that would
        // otherwise be closed too.
        CloseAllUI();
        controller.GtePalyerState(VantorelAccountData::Instance().passportId);
    });
}

void FaceDetectTipsWindow::OnShow(const UserData& data) {
    // Shown without data, the window opens no page.
    if (data.has_value()) {
        engine::The<base::Browser>().Open(platform_sdk::TextOf(data));
    }
}

void FaceDetectTipsWindow::GetPlayerStateSuccess() {
    ActionCallback::Send(ActionCallback::LOGINSUCCESS);
}

// Running the gate again would let the player past a check that was not passed.
void FaceDetectTipsWindow::GetPlayerStateFail() {
    ActionCallback::Send(ActionCallback::LOGINFAILURE);
}

}  // namespace passport

#pragma once

#include "passport/windows/i_base_view.h"
#include "passport/windows/vt_win_manager.h"
#include "platform_sdk/common/base_view.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class InputField;
class Text;
class Toggle;
}  // namespace engine

namespace passport {

/// Base of the passport's windows. One is made once and then reused; while closed it is shrunk to
/// nothing, but still gets its frames.
class BaseView : public platform_sdk::BaseView, public virtual IBaseView {
public:
    static void Describe(engine::TypeInfo<BaseView>& type);

    /// A template that lacks a control is logged, and the window keeps those that it had found.
    void OnInit() final;
    void OnClose() override {}

    void ShowLoading() override;
    void HideLoading() override;

    /// What the close button of a login window does: without an account the login is cancelled,
    /// and with one its pending result goes out.
    void CancelLogin();

protected:
    /// Finds the window's controls with Part, and hooks them up with OnClick.
    virtual void BindControls() = 0;

    void ShowTip(std::string text) const { Windows().ShowToast(std::move(text)); }
};

}  // namespace passport

#include "passport/windows/account/security_window.h"
#include "passport/shown_name.h"

#include "base/browser.h"
#include "engine/scene/type_info.h"
#include "engine/ui/text.h"
#include "passport/vantorel_account_data.h"
#include "passport/vt_config.h"
#include "passport/windows/gate/verify_name_window.h"

namespace passport {

REGISTER_COMPONENT(SecurityWindow);

void SecurityWindow::Describe(engine::TypeInfo<SecurityWindow>& type) {
    type.Base<TitledView>();
}

void SecurityWindow::BindControls() {
    BindBackAndClose();
    accountText = Part<engine::Text>("BackGround/InfoPanel/AccountText");
    phoneText = Part<engine::Text>("BackGround/InfoPanel/PhoneInfoItem/Text");
    realNameText = Part<engine::Text>("BackGround/InfoPanel/VerifyNameInfoItem/Text");

    bindButton = BindButton("BackGround/InfoPanel/BindPhoneButton",
                            [this] { Windows().ShowUI("BindPhone"); });
    verifyButton = BindButton("BackGround/InfoPanel/VerifyNameButton", [this] {
        Windows().ShowUI("VerifyName", VerifyNameData{.canGoBack = true});
    });
    verifyButton->SetActive(false);
    cancelAccountButton = BindButton("BackGround/CancelAccountButton", [] {
        engine::The<base::Browser>().Open(VTConfig::Instance().cancelAccountUrl);
    });
}

engine::Ref<engine::Node> SecurityWindow::BindButton(std::string_view path,
                                                     std::function<void()> action) {
    OnClick(path, std::move(action));
    return PartNode(path);
}

void SecurityWindow::OnShow(const UserData&) {
    const VantorelAccountData& account = VantorelAccountData::Instance();
    accountText->SetText("账号：" + ShownName(account.passportId));
    ShowPhone(account);
    ShowRealName(account);
    cancelAccountButton->SetActive(!VTConfig::Instance().cancelAccountUrl.empty());
    ShowTitle("安全中心");
}

void SecurityWindow::ShowPhone(const VantorelAccountData& account) {
    const bool isBound = !account.fuzzyMobile.empty();
    phoneText->SetText("绑定手机 " + account.fuzzyMobile);
    phoneText->GetNode().Parent()->SetActive(isBound);
    bindButton->SetActive(!isBound);
}

void SecurityWindow::ShowRealName(const VantorelAccountData& account) {
    const bool isVerified = account.certification == "1" || account.IsAdults();
    realNameText->SetText("实名信息 " + account.idNumber);
    realNameText->GetNode().Parent()->SetActive(isVerified);
    // A state that this client does not know leaves the button as it was.
    if (isVerified || account.IsUnverified()) {
        verifyButton->SetActive(!isVerified);
    }
}

}  // namespace passport

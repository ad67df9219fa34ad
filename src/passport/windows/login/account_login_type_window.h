#pragma once

#include "passport/windows/base_view.h"

namespace passport {

/// What the choice of an account type hands to the window that follows.
struct LoginData {
    bool isShowGoBackButton = false;
};

/// The window "AccountLoginType": a choice between an Android and an iOS account.
class AccountLoginTypeWindow final : public BaseView {
public:
    static void Describe(engine::TypeInfo<AccountLoginTypeWindow>& type);

    void OnShow(const UserData&) override {}

private:
    void BindControls() override;
    void BindIosButton();
    void OpenLogin();
};

}  // namespace passport

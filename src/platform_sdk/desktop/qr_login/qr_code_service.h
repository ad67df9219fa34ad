#pragma once

#include "platform_sdk/desktop/qr_login/auto_login_presenter.h"
#include "platform_sdk/pay_records.h"
#include "platform_sdk/singleton.h"
#include "platform_sdk/types.h"

namespace platform_sdk {

/// The way into the QR-code windows and the token login.
class QrCodeService final : public Singleton<QrCodeService> {
public:
    QrCodeService();

    void Login();
    void Pay(const PayInfo& payInfo);
    /// `token` is a login token, or an auth info that holds one.
    void AutoLogin(const std::string& token);

    // As the game configuration was at this service's first use.
    OptionalText AppName;
    OptionalText AppDownloadUrl;
    bool IsSupportChannelLogin;

    /// Of the last login, for when it is retried or takes another road.
    Options LoginOptions = Options::Object();

private:
    AutoLoginPresenter autoLoginPresenter;
};

}  // namespace platform_sdk

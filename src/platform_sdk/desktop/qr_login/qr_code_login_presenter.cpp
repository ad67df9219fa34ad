#include "platform_sdk/desktop/qr_login/qr_code_login_presenter.h"

#include "engine/core/errors.h"
#include "platform_sdk/common/redaction.h"
#include "platform_sdk/desktop/qr_login/qr_code_login_model.h"
#include "platform_sdk/desktop/qr_login/qr_code_login_window.h"
#include "platform_sdk/desktop/qr_login/qr_code_wire.h"
#include "platform_sdk/zr_log.h"

namespace platform_sdk {
namespace {

using base::Json;

constexpr const char* RefusalLine = "Get qr code login error code:";

}  // namespace

void QrCodeLoginPresenter::GetOrRefreshLoginQrCode(bool isRefresh) const {
    QrCodeLoginModel::GetOrRefreshLoginQrCode([*this, isRefresh](const UserData& answer) {
        if (!window->Available()) {
            // The player has left meanwhile, and the next showing asks for a code of its own.
            window->EndWaiting();
            return;
        }
        OptionalText data;
        engine::Guarded(window.Get(), [&] { data = TakeCode(TextOf(answer)); });
        window->ShowQrCodeLoginImage(data, isRefresh);
    });
}

OptionalText QrCodeLoginPresenter::TakeCode(const std::string& answer) const {
    const std::optional<Json> data = DataOf(answer, RefusalLine);
    if (!data) {
        return std::nullopt;
    }
    if (const Json* code = data->Find("qrcode")) {
        window->currentQrCode = code->IfString();
    }
    window->currentStatus = ScanStatus::Waiting;
    return data->Dump();
}

void QrCodeLoginPresenter::FetchQrCodeLoginStatus(const std::string& currentQrCode,
                                                  const std::string& currentStatus) const {
    const auto release = [window = window] { window->isFetchingQrCode = false; };
    const auto onAnswer = [*this, currentQrCode, release](const UserData& answer) {
        engine::Guarded(window.Get(), [&] { TakeStatus(currentQrCode, TextOf(answer)); });
        release();
    };
    QrCodeLoginModel::FetchQrCodeLoginStatus(currentQrCode, currentStatus, onAnswer, release);
}

void QrCodeLoginPresenter::TakeStatus(const std::string& qrCode, const std::string& answer) const {
    // A late answer must neither log in a player who has cancelled, nor expire a newer code.
    if (window->currentQrCode != qrCode) {
        return;
    }
    if (const std::optional<Json> data = DataOf(answer, RefusalLine)) {
        window->ShowQrCodeLoginStatus(data->Dump());
    }
}

void QrCodeLoginPresenter::InvalidQrCode(const OptionalText& currentQrCode) const {
    QrCodeLoginModel::InvalidQrCode(currentQrCode, [](const UserData& answer) {
        ZRLog::Info("Invalid qr code  login response:" + Redacted(TextOf(answer)));
    });
}

}  // namespace platform_sdk

#include "platform_sdk/desktop/pay/qr_code_pay_presenter.h"

#include "engine/core/errors.h"
#include "platform_sdk/desktop/pay/qr_code_pay_model.h"
#include "platform_sdk/desktop/pay/qr_code_pay_window.h"
#include "platform_sdk/desktop/qr_login/qr_code_wire.h"

namespace platform_sdk {
namespace {

using base::Json;

constexpr const char* RefusalLine = "Get qr code pay error code:";

}  // namespace

void QrCodePayPresenter::GetOrRefreshQrCodePay(const std::optional<PayInfo>& payInfo) const {
    const auto onAnswer = [*this, closings = window->closings](const UserData& answer) {
        // A late code must not be offered for the payment that came after its own.
        if (window->closings != closings) {
            window->EndWaiting();
            return;
        }
        OptionalText data;
        engine::Guarded(window.Get(), [&] { data = TakeCode(TextOf(answer)); });
        window->ShouldShowQrCodePayImage(data);
    };
    QrCodePayModel::GetOrRefreshQrCodePay(payInfo, onAnswer);
}

OptionalText QrCodePayPresenter::TakeCode(const std::string& answer) const {
    const std::optional<Json> data = DataOf(answer, RefusalLine);
    if (!data) {
        return std::nullopt;
    }
    window->currentStatus = ScanStatus::Waiting;
    if (const Json* code = data->Find("qrcode")) {
        window->currentQrCode = code->IfString();
    }
    return data->Dump();
}

void QrCodePayPresenter::FetchQrCodePayStatus(const std::string& qrCode) const {
    const auto release = [window = window] { window->isFetchingQrCode = false; };
    const auto onAnswer = [*this, qrCode, release](const UserData& answer) {
        engine::Guarded(window.Get(), [&] { TakeStatus(qrCode, TextOf(answer)); });
        release();
    };
    QrCodePayModel::FetchQrCodePayStatus(qrCode, onAnswer, release);
}

void QrCodePayPresenter::TakeStatus(const std::string& qrCode, const std::string& answer) const {
    // A late "scanned" would keep the next code from ever being polled.
    if (!window->isStartFetchQrCodeTimer || window->currentQrCode != qrCode) {
        return;
    }
    if (const std::optional<Json> data = DataOf(answer, RefusalLine)) {
        window->ShouldShowQrCodePayStatus(data->Dump());
    }
}

}  // namespace platform_sdk

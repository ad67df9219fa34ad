#pragma once

#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "platform_sdk/pay_records.h"

namespace platform_sdk {

class QrCodePayWindow;

/// Sends the QR-code pay window's requests and turns their answers into calls of the window.
class QrCodePayPresenter {
public:
    QrCodePayPresenter() = default;
    explicit QrCodePayPresenter(engine::Ref<QrCodePayWindow> window) : window(window) {}

    void GetOrRefreshQrCodePay(const std::optional<PayInfo>& payInfo) const;
    void FetchQrCodePayStatus(const std::string& qrCode) const;

private:
    OptionalText TakeCode(const std::string& answer) const;
    void TakeStatus(const std::string& qrCode, const std::string& answer) const;

    engine::Ref<QrCodePayWindow> window;
};

}  // namespace platform_sdk

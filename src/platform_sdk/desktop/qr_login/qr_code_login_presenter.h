#pragma once

#include <string>

#include "engine/core/ref.h"
#include "platform_sdk/types.h"

namespace platform_sdk {

class QrCodeLoginWindow;

/// Sends the QR-code login window's requests and turns their answers into calls of the window.
class QrCodeLoginPresenter {
public:
    QrCodeLoginPresenter() = default;
    explicit QrCodeLoginPresenter(engine::Ref<QrCodeLoginWindow> window) : window(window) {}

    void GetOrRefreshLoginQrCode(bool isRefresh) const;
    void FetchQrCodeLoginStatus(const std::string& currentQrCode,
                                const std::string& currentStatus) const;
    void InvalidQrCode(const OptionalText& currentQrCode) const;

private:
    OptionalText TakeCode(const std::string& answer) const;
    void TakeStatus(const std::string& qrCode, const std::string& answer) const;

    engine::Ref<QrCodeLoginWindow> window;
};

}  // namespace platform_sdk

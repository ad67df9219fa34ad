#pragma once

#include "platform_sdk/desktop/pay/qr_code_pay_presenter.h"
#include "platform_sdk/desktop/qr_login/qr_code_view.h"

namespace platform_sdk {

/// The window "QrCodePay", whose data is a PayInfo: a pay code for the mobile app, on channels
/// other than the maker's. It never learns whether the player has paid, so it reports a payment
/// as cancelled or as unknown.
class QrCodePayWindow final : public QrCodeView {
public:
    static void Describe(engine::TypeInfo<QrCodePayWindow>& type);

    void OnInit() override;
    void OnShow(const UserData& data) override;
    void OnClose() override;

    /// `data` is the JSON text to draw; none when the service gave no code.
    void ShouldShowQrCodePayImage(const OptionalText& data);
    void ShouldShowQrCodePayStatus(const std::string& data);

private:
    friend class QrCodePayPresenter;

    void OnClickCloseButton();
    void OnClickFinishPayButton();
    void OnClickRefreshButton();

    void AskForCode();
    void ShowEnded(const std::string& status, const std::string& reason, const char* icon);
    engine::Routine Poll();
    void StopPolling();

    QrCodePayPresenter qrCodePayPresenter;
    std::optional<PayInfo> payInfo;
    int closings = 0;

    OptionalText currentQrCode;
    std::string currentStatus = ScanStatus::Waiting;
    bool isStartFetchQrCodeTimer = false;
    bool isFetchingQrCode = false;
    bool isHadScan = false;
    engine::RoutineHandle polling;
};

}  // namespace platform_sdk

#pragma once

#include <cstdint>

#include "platform_sdk/desktop/qr_login/qr_code_login_presenter.h"
#include "platform_sdk/desktop/qr_login/qr_code_view.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace platform_sdk {

/// The window "QrCodeLogin": shows a code for the mobile app to scan, and asks once a second what
/// has become of it.
class QrCodeLoginWindow final : public QrCodeView {
public:
    /// The seconds that the refresh button counts down.
    static constexpr int kZRTotalTime = 60;

    static void Describe(engine::TypeInfo<QrCodeLoginWindow>& type);

    void OnInit() override;
    void OnShow(const UserData& data) override;
    void OnClose() override;

    /// `data` is the JSON text to draw; none when the service gave no code.
    void ShowQrCodeLoginImage(const OptionalText& data, bool isRefresh);
    void ShowQrCodeLoginStatus(const std::string& data);

    void StartFetchQrCodeLoginStatusTimer();
    void StartCountdownTimer();

private:
    friend class QrCodeLoginPresenter;

    void InitSwitchAccountButton();
    void OnClickCloseButton();
    void OnClickSwitchAccountButton();
    void OnClickRefreshButton();

    void ShowScanned(const base::Json& data);
    void ShowEnded(const std::string& status, const std::string& reason, const char* icon);
    void OfferRefresh();

    engine::Routine Poll();
    engine::Routine CountDown();

    QrCodeLoginPresenter qrCodeLoginPresenter;
    engine::Ref<engine::CanvasGroup> switchAccountCanvas;
    engine::Ref<engine::Button> refreashButton;
    engine::Ref<engine::CanvasGroup> refreshCanvas;
    engine::Ref<engine::Text> refreashText;
    engine::Ref<engine::Toggle> autoLoginToogle;

    OptionalText currentQrCode;
    std::string currentStatus = ScanStatus::Waiting;
    bool isFetchingQrCode = false;
    // Each is its loop, or the wait before it. Closing deactivates the window, which ends both.
    engine::RoutineHandle polling;
    engine::RoutineHandle countdown;
};

}  // namespace platform_sdk

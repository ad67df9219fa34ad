#include "platform_sdk/desktop/qr_login/qr_code_login_window.h"

#include "base/clock.h"
#include "engine/scene/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "platform_sdk/common/window_stack.h"
#include "platform_sdk/desktop/http/responses.h"
#include "platform_sdk/desktop/qr_login/qr_code_scan_utils.h"
#include "platform_sdk/desktop/qr_login/qr_code_service.h"
#include "platform_sdk/desktop/reports/narwen_sdk_adapter.h"
#include "platform_sdk/desktop/windows_api.h"
#include "platform_sdk/desktop/windows_callback_wrapper.h"
#include "platform_sdk/error_code.h"
#include "platform_sdk/zr_log.h"

namespace platform_sdk {
namespace {

using base::Json;
using engine::CanvasGroup;

constexpr const char* RefreshCaption = "刷新二维码";

}  // namespace

REGISTER_COMPONENT(QrCodeLoginWindow);

void QrCodeLoginWindow::Describe(engine::TypeInfo<QrCodeLoginWindow>& type) {
    type.Base<QrCodeView>();
    type.Query("currentStatus", &QrCodeLoginWindow::currentStatus);
    type.Operation("StartFetchQrCodeLoginStatusTimer",
                   &QrCodeLoginWindow::StartFetchQrCodeLoginStatusTimer);
    type.Operation("StartCountdownTimer", &QrCodeLoginWindow::StartCountdownTimer);
}

void QrCodeLoginWindow::OnInit() {
    QrCodeView::OnInit();
    qrCodeLoginPresenter = QrCodeLoginPresenter(this);
    refreashButton = Part<engine::Button>("BackGround/RefreshButton");
    refreshCanvas = Part<CanvasGroup>("BackGround/RefreshButton");
    refreashText = Part<engine::Text>("BackGround/RefreshButton/Text");
    autoLoginToogle = Part<engine::Toggle>("BackGround/AutoLoginToggle");

    OnClick("BackGround/CloseButton", [this] { OnClickCloseButton(); });
    OnClick("BackGround/RefreshButton", [this] { OnClickRefreshButton(); });
    OnClick("BackGround/QrCodeHelperButton", [this] { Windows().ShowUI("QrCodeLoginHelper"); });
    autoLoginToogle->Changed.Add(this,
                                 [](bool isOn) { QrCodeScanUtils::Instance().IsAutoLogin = isOn; });
    InitSwitchAccountButton();
}

void QrCodeLoginWindow::InitSwitchAccountButton() {
    constexpr const char* path = "BackGround/SwitchAccountButton";
    switchAccountCanvas = Part<CanvasGroup>(path);
    Offer(*switchAccountCanvas, false);
    OnClick(path, [this] { OnClickSwitchAccountButton(); });

    const auto showHover = [tip = Part<CanvasGroup>("BackGround/SwitchTipPanel"),
                            image = Part<engine::Image>(path)](bool isHovered) {
        tip->SetAlpha(isHovered ? 1 : 0);
        image->SetAlpha(isHovered ? 0.6f : 1);
    };
    const auto hover = Part<engine::EventTrigger>(path);
    hover->Entered.Add(this, [this, showHover] { showHover(switchAccountCanvas->Alpha() != 0); });
    hover->Exited.Add(this, [showHover] { showHover(false); });
    showHover(false);
}

void QrCodeLoginWindow::OnShow(const UserData&) {
    const QrCodeService& service = QrCodeService::Instance();
    SetTitle(service.AppName ? "请使用《" + *service.AppName + "》手游扫码授权登录"
                             : "请使用手游扫码授权登录");
    OfferDownload();
    autoLoginToogle->SetOn(QrCodeScanUtils::Instance().IsAutoLogin);

    // Should no new code come, the last showing's dead one must not stand in for it.
    ClearCode();
    HideScanTip();
    OfferRefresh();
    refreashText->SetText(RefreshCaption);

    BeginWaiting();
    qrCodeLoginPresenter.GetOrRefreshLoginQrCode(false);
    Offer(*switchAccountCanvas, service.IsSupportChannelLogin);
}

void QrCodeLoginWindow::OnClose() {
    currentQrCode.reset();
    isFetchingQrCode = false;
    polling.Stop();
    countdown.Stop();
}

void QrCodeLoginWindow::OnClickCloseButton() {
    CloseAllUI();
    WindowsCallbackWrapper::Instance().OnLoginCancel(ErrorCode::LOGIN_FAILED, "登录失败");
    qrCodeLoginPresenter.InvalidQrCode(std::exchange(currentQrCode, std::nullopt));
}

void QrCodeLoginWindow::OnClickSwitchAccountButton() {
    CloseAllUI();
    Options& options = QrCodeService::Instance().LoginOptions;
    options.Set("isSwitchAccount", true);
    WindowsApi::Instance().ChannelLogin(options);
    qrCodeLoginPresenter.InvalidQrCode(std::exchange(currentQrCode, std::nullopt));
}

void QrCodeLoginWindow::OnClickRefreshButton() {
    ZRLog::Info("OnClickRefreshButton");
    BeginWaiting();
    polling.Stop();
    qrCodeLoginPresenter.GetOrRefreshLoginQrCode(true);
}

void QrCodeLoginWindow::ShowQrCodeLoginImage(const OptionalText& data, bool isRefresh) {
    refreashButton->Interactable = false;
    if (!data) {
        ShowScanTip("操作失败", FailureIcon);
        ZRLog::Error("Get qr code data is null");
        OfferRefresh();
        return;
    }
    try {
        DrawCode(*data);
    } catch (const std::exception& error) {
        ZRLog::Error(error.what());
        OfferRefresh();
        return;
    }
    if (isRefresh) {
        countdown.Stop();
        countdown = After(0, [this] { StartCountdownTimer(); });
    }
    polling.Stop();
    polling = After(SecondsBeforePolling, [this] { StartFetchQrCodeLoginStatusTimer(); });
    HideScanTip();
    EndWaiting();
}

void QrCodeLoginWindow::ShowQrCodeLoginStatus(const std::string& data) {
    const Json json = Json::ParseObject(data);
    const OptionalText status = TextOrNone(json["status"]);
    if (!status) {
        return;
    }
    if (status == ScanStatus::Waiting) {
        HideScanTip();
        Offer(*refreshCanvas, true);
    } else if (status == ScanStatus::Scanned) {
        ShowScanned(json);
    } else if (status == ScanStatus::Confirmed) {
        CloseAllUI();
        polling.Stop();
        QrCodeScanUtils::Instance().OnLoginSuccess(data);
    } else if (status == ScanStatus::Expired) {
        ShowEnded(*status, "二维码过期", TimeoutIcon);
    } else if (status == ScanStatus::Refused || status == ScanStatus::Failed) {
        ShowEnded(*status, "操作失败", FailureIcon);
    }
    currentStatus = *status;
}

void QrCodeLoginWindow::ShowScanned(const Json& data) {
    ShowScanTip("请在手游授权登录", SuccessIcon, 0.5f);
    Offer(*refreshCanvas, false);
    refreashButton->Interactable = true;

    const Json* customInfo = data.Find("customInfo");
    ZRLog::Info(customInfo ? "data have customInfo " : "data dont have customInfo ");
    if (customInfo) {
        const auto phone = Json::Parse(TextOrNone(*customInfo).value_or(""));
        NarwenSdkAdapter::Instance().SetPhoneInfo(phone && phone->IsObject() ? *phone : Json());
    }
}

void QrCodeLoginWindow::ShowEnded(const std::string& status, const std::string& reason,
                                  const char* icon) {
    ShowScanTip(reason + "，点击刷新", icon, 0.6f);
    OfferRefresh();
    polling.Stop();
    if (status != currentStatus) {
        NarwenSdkAdapter::Instance().OnScanResultFail(status, reason);
    }
}

void QrCodeLoginWindow::OfferRefresh() {
    Offer(*refreshCanvas, true);
    refreashButton->Interactable = true;
}

void QrCodeLoginWindow::StartFetchQrCodeLoginStatusTimer() {
    polling.Stop();
    polling = Start(Poll());
}

engine::Routine QrCodeLoginWindow::Poll() {
    while (true) {
        co_await engine::Seconds(1);
        if (currentQrCode && !isFetchingQrCode) {
            isFetchingQrCode = true;
            qrCodeLoginPresenter.FetchQrCodeLoginStatus(*currentQrCode, currentStatus);
        }
    }
}

void QrCodeLoginWindow::StartCountdownTimer() {
    countdown.Stop();
    countdown = Start(CountDown());
}

engine::Routine QrCodeLoginWindow::CountDown() {
    const base::Clock& clock = engine::The<base::Clock>();
    const std::int64_t end = clock.UnixSeconds() + kZRTotalTime;
    while (clock.UnixSeconds() < end) {
        refreashText->SetText(std::to_string(end - clock.UnixSeconds()) + "秒后刷新");
        co_await engine::Seconds(1);
    }
    refreashText->SetText(RefreshCaption);
}

}  // namespace platform_sdk

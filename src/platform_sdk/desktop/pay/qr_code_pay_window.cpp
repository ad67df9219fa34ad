#include "platform_sdk/desktop/pay/qr_code_pay_window.h"

#include "engine/scene/type_info.h"
#include "platform_sdk/common/redaction.h"
#include "platform_sdk/common/window_stack.h"
#include "platform_sdk/desktop/http/responses.h"
#include "platform_sdk/desktop/qr_login/qr_code_service.h"
#include "platform_sdk/desktop/reports/narwen_sdk_adapter.h"
#include "platform_sdk/desktop/windows_callback_wrapper.h"
#include "platform_sdk/error_code.h"
#include "platform_sdk/zr_log.h"

namespace platform_sdk {
namespace {

constexpr float Dimming = 0.6f;

}  // namespace

REGISTER_COMPONENT(QrCodePayWindow);

void QrCodePayWindow::Describe(engine::TypeInfo<QrCodePayWindow>& type) {
    type.Base<QrCodeView>();
    type.Query("currentStatus", &QrCodePayWindow::currentStatus);
}

void QrCodePayWindow::OnInit() {
    QrCodeView::OnInit();
    qrCodePayPresenter = QrCodePayPresenter(this);
    OnClick("BackGround/CloseButton", [this] { OnClickCloseButton(); });
    OnClick("BackGround/FinishPayButton", [this] { OnClickFinishPayButton(); });
    OnClick("BackGround/RefreshButton", [this] { OnClickRefreshButton(); });
    OnClick("BackGround/QrCodeHelperButton", [this] { Windows().ShowUI("QrCodePayHelper"); });
}

void QrCodePayWindow::OnShow(const UserData& data) {
    const QrCodeService& service = QrCodeService::Instance();
    ZRLog::Info("appName = " + service.AppName.value_or(""));
    SetTitle(service.AppName ? "请使用《" + *service.AppName + "》手游扫码充值"
                             : "请使用手游扫码充值");
    ZRLog::Info("downloadUrl = " + service.AppDownloadUrl.value_or(""));
    OfferDownload();

    // Should no new code come, that of an earlier payment must not stand in for it.
    ClearCode();
    HideScanTip();
    if (const auto* given = std::any_cast<PayInfo>(&data)) {
        payInfo = *given;
    }
    AskForCode();
}

void QrCodePayWindow::OnClose() {
    ++closings;
    isFetchingQrCode = false;
    isHadScan = false;
    StopPolling();
}

void QrCodePayWindow::OnClickCloseButton() {
    if (isHadScan) {
        OnClickFinishPayButton();
        return;
    }
    CloseAllUI();
    WindowsCallbackWrapper::Instance().OnPayCancel(
        payInfo.value_or(PayInfo()),
        {.Code = ErrorCode::PAY_CANCELED, .Msg = ErrorCode::MSG_PAY_CANCELED});
    NarwenSdkAdapter::Instance().OnScanResultFail(std::to_string(ErrorCode::PAY_CANCELED),
                                                  "取消支付");
}

void QrCodePayWindow::OnClickFinishPayButton() {
    CloseAllUI();
    WindowsCallbackWrapper::Instance().OnPayOthers(
        payInfo.value_or(PayInfo()),
        {.Code = ErrorCode::PAY_RESULT_UNKOWN, .Msg = ErrorCode::MSG_PAY_RESULT_UNKOWN});
}

void QrCodePayWindow::OnClickRefreshButton() {
    isHadScan = false;
    StopPolling();
    AskForCode();
}

void QrCodePayWindow::AskForCode() {
    BeginWaiting();
    qrCodePayPresenter.GetOrRefreshQrCodePay(payInfo);
}

void QrCodePayWindow::ShouldShowQrCodePayImage(const OptionalText& data) {
    if (!data) {
        ShowScanTip("操作失败", FailureIcon);
        ZRLog::Error("Get qr code data is null");
        return;
    }
    try {
        DrawCode(*data);
    } catch (const std::exception& error) {
        ZRLog::Error(error.what());
        return;
    }
    StopPolling();
    polling = Start(Poll());
    HideScanTip();
    EndWaiting();
}

void QrCodePayWindow::ShouldShowQrCodePayStatus(const std::string& data) {
    ZRLog::Info("qr code status data: " + Redacted(data));
    const OptionalText status = TextOrNone(base::Json::ParseObject(data)["status"]);
    if (!status) {
        return;
    }
    if (status == ScanStatus::Waiting) {
        HideScanTip();
    } else if (status == ScanStatus::Scanned) {
        ShowScanTip("请在手游完成操作,点击可刷新", SuccessIcon, Dimming);
        isHadScan = true;
        if (status != currentStatus) {
            NarwenSdkAdapter::Instance().OnScanResultSuccess();
        }
    } else if (status == ScanStatus::Expired) {
        ShowEnded(*status, "二维码过期", TimeoutIcon);
    } else if (status == ScanStatus::Refused) {
        ShowEnded(*status, "操作失败", FailureIcon);
    }
    currentStatus = *status;
}

void QrCodePayWindow::ShowEnded(const std::string& status, const std::string& reason,
                                const char* icon) {
    ShowScanTip(reason + "，点击刷新", icon, Dimming);
    StopPolling();
    if (status != currentStatus) {
        NarwenSdkAdapter::Instance().OnScanResultFail(status, reason);
    }
}

engine::Routine QrCodePayWindow::Poll() {
    co_await engine::RealSeconds(SecondsBeforePolling);
    isStartFetchQrCodeTimer = true;
    while (true) {
        co_await engine::RealSeconds(1);
        if (currentQrCode && !isFetchingQrCode && !isHadScan) {
            isFetchingQrCode = true;
            qrCodePayPresenter.FetchQrCodePayStatus(*currentQrCode);
        }
    }
}

void QrCodePayWindow::StopPolling() {
    isStartFetchQrCodeTimer = false;
    polling.Stop();
}

}  // namespace platform_sdk

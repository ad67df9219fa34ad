#include "passport/windows/pay/mobile_pay_code.h"

#include "base/json.h"
#include "passport/vt_game_sdk.h"
#include "passport/vt_log.h"
#include "passport/wire/http_client.h"
#include "platform_sdk/common/redaction.h"

namespace passport {
namespace {

using base::Json;
using platform_sdk::Redacted;
using platform_sdk::ScanStatus;

/// Nobody has the phone ready sooner.
constexpr float SecondsBeforePolling = 3;

/// Windows exist only after InitPassport, which has named the host.
IVTCallback& Host() {
    return *VTGameSdk::Instance().VTCallbackImpl;
}

/// Null for a refusal, and for an answer that cannot be read.
Json DataOf(const std::string& answer) {
    const Json json = Json::Parse(answer).value_or(nullptr);
    return json["code"].IfString() == "0" && json["data"].IsObject() ? json["data"] : Json();
}

}  // namespace

void MobilePayCode::Request() {
    Stop();
    window.ShowLoading();
    window.Start(
        HttpClient::GetUrl(Host().GetZRPayQrCodeUrl(), UnlessStopped(&MobilePayCode::TakeCode)));
}

void MobilePayCode::Stop() {
    ++stops;
    polling.Stop();
    isFetchingQrCode = false;
}

AnswerHandler MobilePayCode::UnlessStopped(Step step) {
    return [this, step, owner = engine::Ref<BaseView>(&window),
            stopsBefore = stops](const std::string& text) {
        if (owner && stops == stopsBefore) {
            (this->*step)(text);
        }
    };
}

void MobilePayCode::TakeCode(const std::string& answer) {
    const Json data = DataOf(answer);
    if (data.IsNull()) {
        return;  // the waiting panel times out
    }
    area.DisableRefresh();
    m_CurrentStatus = ScanStatus::Waiting;
    if (const Json* code = data.Find("qrcode")) {
        currentQrCode = code->IfString();
    }
    VTLog::Log("Get qr code data: " + Redacted(data.Dump()));
    ShouldShowQrCodePayImage(data.Dump());
}

void MobilePayCode::ShouldShowQrCodePayImage(const std::string& content) {
    try {
        area.ShowEncoded(content);
    } catch (const std::exception& error) {
        VTLog::LogError(error.what());
        return;
    }
    polling = window.Start(FetchQrCodePayStatusTimer());
    area.HideScanTip();
    window.HideLoading();
}

engine::Routine MobilePayCode::FetchQrCodePayStatusTimer() {
    co_await engine::RealSeconds(SecondsBeforePolling);
    while (true) {
        co_await engine::RealSeconds(1);
        FetchQrCodePayStatus();
    }
}

void MobilePayCode::FetchQrCodePayStatus() {
    if (!currentQrCode || isFetchingQrCode) {
        return;
    }
    isFetchingQrCode = true;
    window.Start(HttpClient::GetUrl(Host().GetZRPayQrCodeStatusUrl(*currentQrCode),
                                    UnlessStopped(&MobilePayCode::TakeStatus),
                                    UnlessStopped(&MobilePayCode::TakeStatusFailure)));
}

void MobilePayCode::TakeStatus(const std::string& answer) {
    isFetchingQrCode = false;
    if (const Json data = DataOf(answer); !data.IsNull()) {
        ShouldShowQrCodePayStatus(data.Dump());
    }
}

void MobilePayCode::TakeStatusFailure(const std::string& text) {
    isFetchingQrCode = false;
    HttpClient::ShowAsTip(text);
}

void MobilePayCode::ShouldShowQrCodePayStatus(const std::string& data) {
    VTLog::Log("qr code status data: " + Redacted(data));
    const Json value = Json::ParseObject(data)["status"];
    if (value.IsNull()) {
        return;
    }
    const std::string status = value.ToText();
    const bool isNews = std::exchange(m_CurrentStatus, status) != status;
    const auto end = [&](const std::string& reason) {
        polling.Stop();
        if (isNews) {
            Host().OnScanResultFail(status, reason);
        }
    };

    if (status == ScanStatus::Waiting) {
        area.HideScanTip();
    } else if (status == ScanStatus::Scanned) {
        area.ShowScanTip("请在手游完成操作", "Sprites/ZRQrCodeScanSuccess");
        if (isNews) {
            Host().onScanResultSuccess();
        }
    } else if (status == ScanStatus::Expired) {
        area.ShowScanTip("二维码过期\n点击刷新", "Sprites/ZRQrCodeScanTimeout");
        end("二维码过期");
    } else if (status == ScanStatus::Refused) {
        area.ShowScanTip("操作失败", "Sprites/ZRQrCodeScanFailure");
        end("操作失败");
    }
}

}  // namespace passport

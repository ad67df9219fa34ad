#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform_sdk/common/msg_process.h"
#include "platform_sdk/pay_records.h"

namespace platform_sdk {

/// The requests for a pay code of the mobile app, and for its status.
struct QrCodePayModel {
    // The passport's pay window sends these two by itself.
    static std::string GetOrRefreshQrCodePayUrl(const PayInfo& payInfo);
    static std::string GetFetchQrCodePayStatusUrl(const std::string& qrCode);

    /// Without a payment, nothing is sent.
    static void GetOrRefreshQrCodePay(const std::optional<PayInfo>& payInfo, MsgCallBack callback);
    /// `onFailure` follows the toast for a network error.
    static void FetchQrCodePayStatus(const std::string& qrCode, MsgCallBack callback,
                                     std::function<void()> onFailure);
};

}  // namespace platform_sdk

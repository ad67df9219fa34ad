#pragma once

#include <string>

#include "platform_sdk/common/msg_process.h"
#include "platform_sdk/types.h"

namespace platform_sdk {

/// The requests of the QR-code login window. One that fails on its way shows a toast.
struct QrCodeLoginModel {
    static void GetOrRefreshLoginQrCode(MsgCallBack callback);
    /// `onFailure` follows the toast.
    static void FetchQrCodeLoginStatus(const std::string& qrCode, const std::string& currentStatus,
                                       MsgCallBack callback, std::function<void()> onFailure);
    static void InvalidQrCode(const OptionalText& currentQrCode, MsgCallBack callback);
};

/// The request that logs in again with the token of an earlier scan.
struct QrCodeAutoLoginModel {
    static void AutoLoginByToken(const std::string& token, MsgCallBack callback,
                                 MsgCallBack netWorkErrorCallback);
};

}  // namespace platform_sdk

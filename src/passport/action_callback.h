#pragma once

namespace passport {

/// The pending result of a login: a window sets it, and sends it when it closes.
struct ActionCallback {
    static constexpr int NONE = -1;
    static constexpr int LOGINSUCCESS = 2;
    static constexpr int LOGINFAILURE = 3;
    static constexpr int LOGINCANCEL = 4;
    static constexpr int QR_LOGINSUCCESS = 5;

    static void SetCallback(int callbackType);
    /// Acts on the pending result, once. A success goes through the post-login gate first.
    static void SendCallback();
    /// Both in one.
    static void Send(int callbackType);
};

}  // namespace passport

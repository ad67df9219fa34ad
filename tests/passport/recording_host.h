#pragma once

#include <fmt/format.h>

#include <vector>

#include "passport/vt_callback.h"

namespace passport {

/// A host that writes down what it hears, one line for each call.
class RecordingHost : public IVTCallback {
public:
    using Text = const std::string&;

    void OnInitSuccess() override { Note("InitSuccess"); }
    void OnInitFail(int code, Text msg) override { Note("InitFail {} {}", code, msg); }
    void OnLoginSuccess(Text uid, Text newToken, bool byQrCode) override {
        token = newToken;
        Note("LoginSuccess {}{}", uid, byQrCode ? " by QR code" : "");
    }
    void OnLoginFail(int code, Text msg) override { Note("LoginFail {} {}", code, msg); }
    void OnLoginCancel(int code, Text msg) override { Note("LoginCancel {} {}", code, msg); }
    void OnLogoutFinish() override { Note("LogoutFinish"); }
    void OnPaySuccess() override { Note("PaySuccess"); }
    void OnPayFail() override { Note("PayFail"); }
    void OnPayCancel() override { Note("PayCancel"); }
    void OnPayOthers() override { Note("PayOthers"); }
    void onScanResultSuccess() override { Note("ScanSuccess"); }
    void OnScanResultFail(Text code, Text msg) override { Note("ScanFail {} {}", code, msg); }
    void OnWindowsOpen() override { Note("WindowsOpen"); }
    void OnWindowsClose() override { Note("WindowsClose"); }
    void SwitchAndroidLogin() override { Note("SwitchAndroid"); }
    void SwitchIosLogin() override { Note("SwitchIos"); }
    void SetConfig(Text key, Text value) override { Note("SetConfig {} {}", key, value); }
    void ScanQrCodeLogin() override { Note("ScanQrCodeLogin"); }
    void LoginAccordingToGameConfig() override { Note("LoginAccordingToGameConfig"); }
    void QrCodeAutoLogin(Text qrToken) override { Note("QrCodeAutoLogin {}", qrToken); }
    void OnExit() override { Note("Exit"); }

    std::string GetConfig(Text) override { return ""; }
    std::string GetZRPayQrCodeUrl() override { return ""; }
    std::string GetZRPayQrCodeStatusUrl(Text) override { return ""; }
    VantorelAccountData GetQrLoginAccountData() override { return {}; }
    void SearchZROrderStatus(Text, SearchOrderStatusCallback,
                             SearchOrderStatusCallback notPaid) override {
        notPaid();
    }

    void ReporteZREvent(Text action, Text result, Text, Text, const base::Json& dict) override {
        reports.push_back(action + ":" + result + (dict.IsNull() ? "" : dict.Dump()));
    }
    void ReporteNarwenEvent(Text id, Text, int, const base::Json& body) override {
        std::string line = id;
        if (body.IsObject()) {
            for (const auto& [key, value] : body.AsObject()) {
                const bool isTimed = key == "action_time" && value.AsInteger() >= 0;
                line += " " + (isTimed ? "timed" : value.ToText());
            }
        }
        reports.push_back(line);
    }

    std::vector<std::string> results;
    /// Progress as "action:result", and analytics events as their id and their body's values.
    std::vector<std::string> reports;
    std::string token;

private:
    template <typename... Args>
    void Note(fmt::format_string<Args...> format, Args&&... args) {
        results.push_back(fmt::format(format, std::forward<Args>(args)...));
    }
};

}  // namespace passport

#pragma once

#include <optional>
#include <string>

namespace passport {

/// The passport service's endpoints and pay channels, by index.
struct BaseRequestUrl {
    enum Endpoint : int {
        URL_LOGIN,
        URL_REGISTER,
        URL_SEND_MSG,
        URL_IS_EXIT_PASSPORT,
        URL_AUTOLOGIN,
        URL_VERIFY_CARDID,
        URL_CREATE_ORDER,
        URL_FORGET_PASSWORD,
        URL_CHANGE_PASSWORD,
        URL_CREATE_QR_CODE,
        URL_BIND_PHONE,
        URL_RV8_LOGIN,
        URL_BIND_EXISTAACCOUNT,
        URL_CONFIG,
        URL_SEND_SMS_CAPTURE,
        URL_SMS_LOGIN,
        URL_UPDATE_CAPTCHA,
        URL_GET_PLAYER_STATE,
        URL_GET_GAME_LOGIN_LOGOUT,
        URL_GET_TOV_TOKEN_LOGIN,
    };

    enum PayChannel : int { PAY_WX, PAY_ZFB, PAY_QQ_WALLET, PAY_JD };

    // Each gives nothing for an index outside its table.
    static std::optional<std::string> GetURL(int index);
    static std::optional<std::string> GetPayChannel(int index);
    static std::optional<std::string> GetPayChannelName(int index);
};

}  // namespace passport

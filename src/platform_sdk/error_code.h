#pragma once

namespace platform_sdk {

/// The result codes and messages of the whole SDK. Peers compare them, misspellings included.
struct ErrorCode {
    static constexpr int SUCCESS = 0;
    static constexpr int INIT_FAILED = 1000;
    static constexpr int LOGIN_FAILED = 1100;
    static constexpr int LOGIN_CANCELED = 1200;
    static constexpr int LOGOUT_FAILED = 1300;
    static constexpr int EXIT_FAILED = 1400;
    static constexpr int LOGIN_FAILED_CHANNEL_INIT = 1500;
    static constexpr int REQUEST_PERMISSION_FAIL = 1600;
    static constexpr int REQUEST_PERMISSION_NOT_ENOUGH = 1700;
    static constexpr int REFUSE_QRCODE_CRAMER_PERMISSION = -1000;
    static constexpr int NET_ERROR = -1001;
    static constexpr int PAY_FAILED = 2000;
    static constexpr int PAY_FAILED_CREATE_ORDER_FAILED = 2010;
    static constexpr int PAY_FAILED_PRODUCT_TOTAL_PRICE_INVALID = 2020;
    static constexpr int PAY_FAILED_UID_INVALID = 2030;
    static constexpr int PAY_FAILED_PRODUCT_COUNT_INVALID = 2040;
    static constexpr int PAY_FAILED_EXT_INVALID = 2050;
    static constexpr int PAY_FAILED_CHANNEL_RESPONSE = 2060;
    static constexpr int PAY_FAILED_REPEAT = 2070;
    static constexpr int PAY_PROGRESS = 2080;
    static constexpr int PAY_RESULT_UNKOWN = 2090;
    static constexpr int PAY_CANCELED = 2100;
    static constexpr int PAY_SEARCH_ORDER_SUCCESS = 2200;
    static constexpr int OTHER_ERROR = 9999;

    static constexpr const char* MSG_SUCCESS = "Succes.";
    static constexpr const char* MSG_INIT_FAILED = "Init failed";
    static constexpr const char* MSG_LOGIN_FAILED = "Login failed";
    static constexpr const char* MSG_LOGIN_CANCEL = "Login cancel";
    static constexpr const char* MSG_LOGOUT_FAILED = "Logout failed";
    static constexpr const char* MSG_EXIT_FAILED = "Exit failed";
    static constexpr const char* MSG_PAY_FAILED = "Pay failed";
    static constexpr const char* MSG_PAY_FAILED_CREATE_ORDER_FAILED =
        "Pay failed : Create order failed";
    static constexpr const char* MSG_PAY_FAILED_PRODUCT_TOTAL_PRICE_INVALID =
        "Pay failed : Product total price invalid";
    static constexpr const char* MSG_PAY_FAILED_UID_INVALID = "Pay failed : Uid invalid";
    static constexpr const char* MSG_PAY_FAILED_PRODUCT_COUNT_INVALID =
        "Pay failed : Product count invalid";
    static constexpr const char* MSG_PAY_FAILED_EXT_INVALID =
        "Pay failed : custom infomation invalid";
    static constexpr const char* MSG_PAY_FAILED_CHANNEL_RESPONSE = "Pay failed : channel response";
    static constexpr const char* MSG_PAY_FAILED_REPEAT = "Pay failed : order create too frequently";
    static constexpr const char* MSG_PAY_PROGRESS = "Pay progress";
    static constexpr const char* MSG_PAY_RESULT_UNKOWN = "Pay result unkown";
    static constexpr const char* MSG_PAY_CANCELED = "Pay canceled";
    static constexpr const char* MSG_UNKNOWN_ERROR = "Unknown error";
    static constexpr const char* MSG_NET_ERROR = "NetWork Error";
    static constexpr const char* MSG_OTHER_ERROR = "Other error";
};

}  // namespace platform_sdk

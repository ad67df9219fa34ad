#pragma once

#include <string>

namespace platform_sdk {

/// The addresses of the platform's endpoints, without their queries, by the current configuration.
struct ServiceApi {
    static std::string GetGameConfigUrl();
    static std::string GetAccountBehaviorUrl();
    static std::string GetExchangeGiftUrl();
    static std::string GetQrCodeAutohLoginUrl();
    static std::string GetOrRefreshLoginQrCodeUrl();
    static std::string FetchQrCodeLoginStatusUrl();
    static std::string GetInvalidQrCodeUrl();
    static std::string GetOrRefreshPayQrCodeUrl();
    static std::string FetchQrCodePayStatusUrl();
    static std::string SearchOrderStatusUrl();
};

}  // namespace platform_sdk

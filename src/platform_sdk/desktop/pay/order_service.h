#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform_sdk/pay_records.h"
#include "platform_sdk/singleton.h"

namespace platform_sdk {

struct CreateOrderResponse;

/// Has the platform create the order with which a payment begins. Every failure goes to the game
/// as a failed payment, and only a created order to the callback.
class OrderService final : public Singleton<OrderService> {
public:
    using OnOrderCreatedSuccessCallback =
        std::function<void(const PayInfo& payInfo, const CreateOrderResponse& response)>;

    /// For so long, a payment without a result keeps another from starting.
    static constexpr int PAY_MIN_DURATION_SECONDS = 10;

    // What the shorter forms leave out comes from the configuration.
    void CreateOrder(const OptionalText& channelAppId, const PayInfo& payInfo,
                     OnOrderCreatedSuccessCallback callback, const OptionalText& zrCustomInfo = {});
    void CreateOrder(const std::string& channelId, const std::string& planId,
                     const OptionalText& channelAppId, const PayInfo& payInfo,
                     OnOrderCreatedSuccessCallback callback, const OptionalText& zrCustomInfo);
    void CreateOrder(const std::string& channelId, const std::string& planId,
                     const OptionalText& channelAppId, const std::string& appId,
                     const std::string& appKey, const PayInfo& payInfo,
                     OnOrderCreatedSuccessCallback callback, const OptionalText& zrCustomInfo);

    /// An order was started, and no pay result of any kind has come since.
    bool IS_PAYING = false;

private:
    std::int64_t lastTime = 0;  // Unix milliseconds
};

}  // namespace platform_sdk

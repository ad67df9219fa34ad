#pragma once

#include <functional>
#include <string>

#include "platform_sdk/common/msg_process.h"

namespace platform_sdk {

/// The request for an order's status. A network error is only logged.
struct SearchOrderModel {
    static void SearchOrderStatus(const std::string& zrTradeNo, MsgCallBack callback);
};

/// Finds out whether an order is paid.
struct SearchOrderPresenter {
    using OrderStatusIsSuccess = std::function<void()>;
    using OrderStatusIsFail = std::function<void()>;

    // The two statuses of a paid order.
    static constexpr int STATUS_NOTIFY_SUCCESS = 1;
    static constexpr int STATUS_BOOKED = 2;

    /// Calls neither when no readable answer comes.
    static void SearchOrder(const std::string& zrTradeNo, OrderStatusIsSuccess onSuccess,
                            OrderStatusIsFail onFail);
};

}  // namespace platform_sdk

#pragma once

#include <any>
#include <atomic>
#include <functional>
#include <optional>
#include <string>

#include "platform_sdk/common/pair_thd_safe_queue.h"

namespace platform_sdk {

/// What a queued message asks for.
enum class WinOperation {
    Show = 1,
    Close = 2,
    ShowToast = 3,
    ShowTip = ShowToast,  // the passport's word for it
    CallBack = 4,
    ShowTips = 5,
};

/// A window's data, or a callback's argument. A text is a std::string.
using UserData = std::any;
using MsgCallBack = std::function<void(const UserData& userData)>;

/// The text in `data`; empty when it holds none.
std::string TextOf(const UserData& data);

/// The queue through which window operations and network results reach the main thread.
class MsgProcess {
public:
    struct MSG {
        WinOperation OperationName;
        MsgCallBack CbFunction;
        std::string WinName;
        platform_sdk::UserData UserData;
    };

    /// Safe on any thread.
    void PushMsg(WinOperation operationName, MsgCallBack cb, std::string winName,
                 UserData userData);
    std::optional<MSG> PopMsg();
    /// For good: nothing is accepted or handed out afterwards.
    void Clear();

private:
    PairThdSafeQueue<MSG> m_MsgQueue;
    std::atomic<bool> isDropped = false;
};

}  // namespace platform_sdk

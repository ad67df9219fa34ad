#pragma once

#include <string>

#include "platform_sdk/common/msg_process.h"

namespace platform_sdk {

/// Sends the request for what the platform knows of an account's behaviour.
struct AccountBehaviorModel {
    static void GetAccountBehavior(const std::string& uid, MsgCallBack callback,
                                   MsgCallBack netWorkErrorCallback);
};

/// Asks for it, and relays the outcome to the game.
struct AccountBehaviorPresenter {
    static void GetAccountBehavior(const std::string& uid);
};

}  // namespace platform_sdk

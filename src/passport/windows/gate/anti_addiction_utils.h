#pragma once

#include <memory>

#include "platform_sdk/singleton.h"

namespace passport {

/// What the remind window shows and does. The gate and the window share one.
struct AntiAddictionRemindData {
    int leftSeconds = 0;
    bool isLogin = false;  // its button completes the login
    bool isLoginByQrCode = false;
};

/// The gate between a login and the game: real name, face check and play time, in that order.
class AntiAddictionUtils final : public platform_sdk::Singleton<AntiAddictionUtils> {
public:
    /// Tells the host of the current account's login, or opens the window that stands in its way.
    void CheckCanLoginOrNot(bool isLoginByQrCode);

    /// The one way by which a passport login reaches the host.
    static void LetIn(bool isLoginByQrCode);

private:
    void BeginPlayTime(int leftSeconds, bool isLoginByQrCode);
    void ScheduleEndOfPlay(int leftSeconds);

    std::shared_ptr<AntiAddictionRemindData> data = std::make_shared<AntiAddictionRemindData>();
};

}  // namespace passport

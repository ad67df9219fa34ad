/*
 * Decides what an account meets after its login: name verification, a face check, the exit window,
 * or the way into the game. The first condition that holds wins, and LetIn reports the login to
 * the host. For an account with play time left, timers are set that open the remind and exit
 * windows later.
 */
#include "passport/windows/gate/anti_addiction_utils.h"

#include "passport/vt_game_sdk.h"
#include "passport/windows/gate/date_utils.h"
#include "passport/windows/gate/verify_name_window.h"
#include "passport/windows/gate/vt_prefs.h"
#include "passport/windows/timer_sys.h"

namespace passport {
namespace {

constexpr int lastRemindSeconds = 600;

void After(int seconds, TimerSys::Action action) {
    TimerSys::Instance->AddTimeTask(std::move(action), static_cast<float>(seconds), 0,
                                    PETimeTaskUnit::Second, 1);
}

}  // namespace

void AntiAddictionUtils::CheckCanLoginOrNot(bool isLoginByQrCode) {
    // Timers of an earlier login would otherwise open their windows during this one.
    TimerSys::Instance->DeleteAllTimeTask();
    VantorelAccountData& account = VantorelAccountData::Instance();
    VTWinManager& windows = VTWinManager::Instance();
    if (account.IsUnverified()) {
        windows.ShowUI("VerifyName", VerifyNameData{false, account.forcedVerifyIdCard});
    } else if (!account.faceDetectUrl.empty()) {
        // The exchange empties the address, so a further pass through the gate goes on to the age
        // test unless a new address has been set.
        windows.ShowUI("FaceDetectTips", std::exchange(account.faceDetectUrl, ""));
    } else if (account.IsAdults()) {
        LetIn(isLoginByQrCode);
    } else if (account.leftSeconds <= 0) {
        windows.ShowUI("AntiAddictionExit");
    } else {
        BeginPlayTime(account.leftSeconds, isLoginByQrCode);
    }
}

void AntiAddictionUtils::LetIn(bool isLoginByQrCode) {
    // A copy, since the host may replace the current account while it holds these texts.
    const VantorelAccountData account = VantorelAccountData::Instance();
    TellHost(&IVTCallback::OnLoginSuccess, account.uid, account.token, isLoginByQrCode);
}

void AntiAddictionUtils::BeginPlayTime(int leftSeconds, bool isLoginByQrCode) {
    *data = {leftSeconds, true, isLoginByQrCode};
    // Set before the choice below, so that the time also runs while the reminder is still waiting
    // for its click.
    ScheduleEndOfPlay(leftSeconds);
    VTPrefs& prefs = VTPrefs::Instance();
    if (DateUtils::IsToday(prefs.GetLastShowAntiAddictionTime())) {
        // The reminder was already shown today, so the host is told at once. In the other branch
        // the login waits for the button of the remind window.
        LetIn(isLoginByQrCode);
    } else {
        VTWinManager::Instance().ShowUI("AntiAddictionRemind", data);
        prefs.SetLastShowAntiAddictionTime();
    }
}

void AntiAddictionUtils::ScheduleEndOfPlay(int leftSeconds) {
    if (leftSeconds > lastRemindSeconds) {
        // With 3600 seconds left, the reminder comes after 3000 and the exit after 3600. With 600
        // or fewer there is no second reminder.
        After(leftSeconds - lastRemindSeconds, [data = data] {
            data->leftSeconds = lastRemindSeconds;
            // The player is already in the game by then, so the button must not report the login
            // again.
            data->isLogin = false;
            VTWinManager::Instance().ShowUI("AntiAddictionRemind", data);
        });
    }
    // Last, so that it stays on top when a long stall makes both fall due in one frame.
    After(leftSeconds, [] { VTWinManager::Instance().ShowUI("AntiAddictionExit"); });
}

}  // namespace passport

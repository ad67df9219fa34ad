/*
 * Holds minors to their play time and watches the connection, driven by calls in every frame.
 * AntiAddictionTick runs a curfew check and a verification request on separate timers. The answer
 * comes back through ZRSDKCallbackImpl::OnCallBack into SetCurAntiAddictionInfo, which files a
 * record and sets CurUserInfo, the value that the curfew check reads. A late hour, a refusing
 * answer and a failed probe all lead to OnAntiAddiction, whose flag IsAntiAddictionShowed holds
 * the timers until it is cleared.
 */
#include "shell/sdk/play_time_rules.h"

#include "base/clock.h"
#include "base/deployment.h"
#include "base/http_client.h"
#include "base/log.h"
#include "engine/ui/text.h"
#include "shell/files/game_manager_util.h"
#include "shell/files/web_failure.h"
#include "shell/flow/game_manager.h"
#include "shell/sdk/text_panel.h"
#include "shell/sdk/verification.h"
#include "shell/sdk/zrsdk_callback_impl.h"
#include "shell/ui/panel_manager.h"

namespace shell {
namespace {

constexpr int NoticeLayer = 5;
constexpr int VerifiedMinor = 1;
constexpr int CurfewHour = 21;
constexpr int PlayTimeIsOver = -7;

/// Adds this frame to `timer`, or starts it anew once it has reached `interval`.
bool IsDue(float& timer, float interval) {
    // The test comes before the addition, and the frame that is due adds nothing. With an interval
    // of 1 and frames of 0.4 the timer goes 0.4, 0.8, 1.2, and the fourth call is due and sets it
    // back to 0.
    const bool isDue = timer >= interval;
    timer = isDue ? 0 : timer + The<Time>().RealDelta();
    return isDue;
}

// Writes the answer over the user's record and returns a reference into the map, so the caller
// copies what it wants to keep. A user already on record keeps the stored UserState if the answer
// has data; otherwise the answer's own value is taken, which is 2 when there was no data.
LoginUserInfoBasic& FileAnswer(const Verification& answer, AntiAddictionRecords& records) {
    const base::Clock& clock = The<base::Clock>();
    const int now = GameFrame::GameManagerUtil::DateTimeToUnixTime(clock.LocalNow(), clock);
    const auto known = records.Records.find(answer.userId);
    const bool keepsState = answer.hasData && known != records.Records.end();
    const int userState = keepsState ? known->second.UserState : answer.userState;
    return records.Records[answer.userId] = {.UserID = answer.userId,
                                             .UserState = userState,
                                             .Certification = answer.certification,
                                             .ResCode = answer.code,
                                             .LastCountTimeUnix = now,
                                             .LastLoginTimeUnix = now,
                                             .TotalAllowedSeconds = answer.leftSeconds};
}

}  // namespace

bool PlayTimeRules::EnableZRSDKAntiAddiction() {
    // The setting is read once, as soon as a configuration is there; until then the rules count as
    // off. A later change of the configuration goes unnoticed, while the channel is asked anew in
    // each call.
    if (!hasLoadConfig && game.GetConfigFile()) {
        enableZRSDKAntiAddiction = game.GetConfigFile()->enableAntiAddiction;
        hasLoadConfig = true;
    }
    return enableZRSDKAntiAddiction && ZRSDKCallbackImpl::Instance().SupportLocalAntiAddiction();
}

void PlayTimeRules::AntiAddictionTick() {
    if (!AreTimersRunning()) {
        return;
    }
    if (IsDue(lastTime, CheckInterval)) {
        CheckAntiAddictionTriggered();
    }
    // AreTimersRunning was asked before the curfew check, so a request may still go out in the
    // very frame that brought up a notice.
    if (IsDue(lastReqTime, VerifyInterval)) {
        RequestAntiAddictionInfo();
    }
}

void PlayTimeRules::CheckInternetStatus() {
    // The order matters: while the timers are held, IsDue is not called and the probe's timer
    // keeps its value.
    if (AreTimersRunning() && IsDue(_notReachableLastTime, ProbeInterval)) {
        game.Start(CheckInternetReachable());
    }
}

void PlayTimeRules::RequestAntiAddictionInfo() {
    // Before a login there is no auth info to verify. The timer has started anew by then, so the
    // next try comes a full interval later.
    if (game.CurAuthInfo) {
        ZRSDKCallbackImpl::Instance().VerifySession(game.CurAuthInfo);
    }
}

void PlayTimeRules::SetCurAntiAddictionInfo(std::string_view verifyInfo) {
    if (!EnableZRSDKAntiAddiction()) {
        return;
    }
    // The current UID stands in when the answer names no user.
    const std::optional<Verification> answer = Verification::Parse(verifyInfo, game.UID);
    if (!answer) {
        return;
    }
    const LoginUserInfoBasic& record = FileAnswer(*answer, game.antiAddictionRecords);
    base::LogInfo(
        "#############防沉迷调试信息 用户信息 UID {} UserState {} Certification {} "
        "totalAllowedSeconds {} ##############",
        record.UserID, record.UserState, record.Certification, record.TotalAllowedSeconds);
    CurUserInfo = LoginUserInfo{record};

    // Only -7 brings up the notice; any other code but 0 is just logged. The record and
    // CurUserInfo are updated in all these cases.
    if (answer->code == PlayTimeIsOver) {
        ShowMinorsNotice();
    } else if (answer->code != 0) {
        base::LogError("【防沉迷】验证不通过，返回码[{0}]", answer->code);
    }
}

void PlayTimeRules::CheckAntiAddictionTriggered() {
    // An answer without a certification leaves it at -1, which does not count as a minor. At 20:59
    // the hour is 20 and play goes on; at 21:00 it is 21 and the notice comes.
    const bool isMinor = CurUserInfo && CurUserInfo->UserInfoBasic.Certification == VerifiedMinor;
    const int hour = base::DateTime::From(The<base::Clock>().LocalNow()).hour;
    if (isMinor && hour >= CurfewHour && !IsAntiAddictionShowed) {
        ShowMinorsNotice();
    }
}

Routine PlayTimeRules::CheckInternetReachable() {
    const std::string address = ProbeUrl(The<base::DeploymentFile>().production.authUrl);
    base::HttpTransfer probe = The<base::HttpClient>().Start(base::HttpRequest::Get(address));
    // The routine is suspended here until the transfer is done, so the game may have changed by
    // the time it goes on.
    co_await Done(probe);

    if (const std::optional<std::string> failure = FailureOf(probe.Response())) {
        OnAntiAddiction("连接服务器失败，请检查网络是否通畅或联系客服", "温馨提示");
        _triggeredNetNotReachable = true;
        base::Log(base::LogLevel::Warning, *failure);
    } else if (_triggeredNetNotReachable && _textPanel) {
        OnCloseAddiction();
        _triggeredNetNotReachable = false;
    }
}

void PlayTimeRules::ShowMinorsNotice() {
    OnAntiAddiction(
        "【防沉迷】亲爱的玩家，您当前账号验证信息为未成年用户，"
        "仅可在周五、周六、周日和法定节假日每日的20时至21时登录游戏。\n"
        "请合理安排游戏时间，注意休息哦~",
        std::string(MinorsNoticeTitle));
}

void PlayTimeRules::OnAntiAddiction(std::string dsc, std::string title) {
    // Without a panel manager the flag stays unset, so the timers run on and the curfew check
    // tries again.
    if (!PanelManager::Instance) {
        return;
    }
    _textPanel = PanelManager::Instance->LoadPanel("TextPanel", NoticeLayer).As<TextPanel>();
    if (_textPanel && _textPanel->txtTitle && _textPanel->txtContent) {
        _textPanel->txtTitle->SetText(std::move(title));
        _textPanel->txtContent->SetText(std::move(dsc));
    }
    // Set even if the panel or its texts could not be found, so the timers stop in that case too.
    IsAntiAddictionShowed = true;
}

void PlayTimeRules::OnCloseAddiction() {
    if (_textPanel) {
        _textPanel->Close();
    }
    IsAntiAddictionShowed = false;
}

void PlayTimeRules::OnApplicationFocus(bool hasFocus) {
    if (EnableZRSDKAntiAddiction()) {
        // Focus and pause write the same flag, so whichever event comes last decides.
        bRecordTime = hasFocus;
        base::LogInfo(
            "##########【防沉迷调试】 {} #########",
            hasFocus ? "当前焦点位于游戏，防沉迷计时继续" : "当前焦点移出游戏，防沉迷计时暂停");
    }
}

void PlayTimeRules::OnApplicationPause(bool isPaused) {
    if (EnableZRSDKAntiAddiction()) {
        bRecordTime = !isPaused;
        base::LogInfo("##########【防沉迷调试】 {} #########",
                      isPaused ? "游戏暂停，防沉迷计时暂停" : "游戏取消暂停，防沉迷计时继续");
    }
}

}  // namespace shell

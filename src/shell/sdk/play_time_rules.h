#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/files/anti_addiction_records.h"
#include "shell/prelude.h"

namespace shell {

class GameManager;
class TextPanel;

/// The game manager's watch over the play time of minors, and over the connection to the service
/// that verifies it. All of it counts real time, and stands still while a notice is shown.
class PlayTimeRules {
public:
    struct LoginUserInfo {
        LoginUserInfoBasic UserInfoBasic;
    };

    static constexpr std::string_view MinorsNoticeTitle = "防沉迷提示";

    explicit PlayTimeRules(GameManager& game) : game(game) {}

    /// The configuration asks for the rules, and the channel does not apply its own.
    bool EnableZRSDKAntiAddiction();

    // Called in every frame.
    void AntiAddictionTick();
    void CheckInternetStatus();

    void RequestAntiAddictionInfo();
    /// Takes the answer to a verification. Throws when it lacks the code or has a wrong number.
    void SetCurAntiAddictionInfo(std::string_view verifyInfo);
    /// Stops a verified minor who is playing after 21:00.
    void CheckAntiAddictionTriggered();
    Routine CheckInternetReachable();

    /// Shows a notice, whose button ends the game.
    void OnAntiAddiction(std::string dsc, std::string title);
    void OnCloseAddiction();

    std::optional<LoginUserInfo> CurUserInfo;
    bool IsAntiAddictionShowed = false;
    /// The game is in front, so its time counts as play.
    bool bRecordTime = true;

protected:
    void OnApplicationFocus(bool hasFocus);
    void OnApplicationPause(bool isPaused);

private:
    static constexpr float CheckInterval = 1;
    static constexpr float VerifyInterval = 10;
    static constexpr float ProbeInterval = 10;

    bool AreTimersRunning() { return EnableZRSDKAntiAddiction() && !IsAntiAddictionShowed; }
    void ShowMinorsNotice();

    GameManager& game;
    bool hasLoadConfig = false;
    bool enableZRSDKAntiAddiction = false;
    float lastTime = 0;
    float lastReqTime = 0;
    /// Begins full, so that the first probe goes out at once.
    float _notReachableLastTime = ProbeInterval;
    bool _triggeredNetNotReachable = false;
    Ref<TextPanel> _textPanel;
};

}  // namespace shell

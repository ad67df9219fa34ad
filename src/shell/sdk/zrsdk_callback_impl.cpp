/*
 * Carries the platform SDK's results into the game manager and, where the player must see them, to
 * the title screen. A finished init takes up a waiting login. A successful login stores the auth
 * info, asks for a verification, derives the UID and moves the saves to that user's folder. The
 * verification's answer comes in later through OnCallBack and goes on to the play-time rules.
 */
#include "shell/sdk/zrsdk_callback_impl.h"

#include "base/clock.h"
#include "base/log.h"
#include "engine/core/application.h"
#include "engine/scene/scenes.h"
#include "platform_sdk/base64_utils.h"
#include "platform_sdk/error_code.h"
#include "platform_sdk/zr_log.h"
#include "platform_sdk/zrsdk.h"
#include "shell/flow/game_manager.h"
#include "shell/flow/login_scene.h"
#include "shell/sdk/faultine.h"

namespace shell {
namespace {

using base::Json;
using platform_sdk::ZRSDK;

// The game manager has to exist whenever a callback arrives, since the pointer is dereferenced
// unchecked.
GameManager& Game() {
    return *GameManager::Instance;
}

void TellTitleScreen(void (LoginScene::*tell)()) {
    // Callbacks can come in while another scene is up; then no canvas is found and nothing is
    // told.
    const Ref<Node> canvas = The<Scenes>().FindByName("LoginSceneCanvas");
    if (const Ref<LoginScene> title = canvas ? canvas->GetComponent<LoginScene>() : nullptr) {
        Guarded(title.Get(), [&] { (title.Get()->*tell)(); });
    }
}

// Turns null into an empty text, so that a missing ID and an empty one are treated alike.
std::string TextOf(const Json& value) {
    return value.IsNull() ? "" : value.ToText();
}

/// Absent when the auth info names nobody. Throws when it is not Base64.
std::optional<std::string> UserIdOf(std::string_view authInfo) {
    const std::string decoded = platform_sdk::Base64Utils::Instance().Decode(authInfo);
    const Json info = Json::Parse(decoded).value_or(nullptr);
    // A uid gets the channel as prefix: "42" on channel "steam" gives "steam__42". A deviceId is
    // used as it is, and only when there is no uid.
    if (const std::string uid = TextOf(info["uid"]); !uid.empty()) {
        return ZRSDK::Instance().GetChannelId().value_or("") + "__" + uid;
    }
    if (const std::string deviceId = TextOf(info["deviceId"]); !deviceId.empty()) {
        return deviceId;
    }
    return std::nullopt;
}

/// The game has no roles or servers, but the tracking service wants one of each.
platform_sdk::RoleInfo RoleOf(const std::string& userId) {
    return {.Uid = userId,
            .RoleId = "0",
            .ServerId = "1",
            .ZoneId = "1",
            .RoleName = "Default",
            .ServerName = "Default",
            .ZoneName = "Default",
            .Gender = "f",
            .Balance = "1"};
}

// Reads game.UID throughout, so the UID must be that of the new user before this is called.
void EnterAsUser(GameManager& game) {
    game.ZRRoleInfo = RoleOf(game.UID);
    ZRSDK::Instance().TrackEnterGame(*game.ZRRoleInfo);
    Faultine::SetUserIdentifier(game.UID);

    const std::filesystem::path folder = game.GetSaveManager().SaveFolderOf(game.UID);
    std::error_code unreadable;
    // On this channel a user without a save folder counts as new and is reported as a created
    // role. The overload with an error code does not throw; a folder that cannot be examined
    // counts as missing.
    if (game.ChannelID() == "bili" && !std::filesystem::exists(folder, unreadable)) {
        ZRSDK::Instance().TrackCreateRole(*game.ZRRoleInfo);
    }
    // The path has to point to this user's folder before the files are loaded again.
    game.GetSaveManager().RefreshSavePath(folder);
    game.ReloadFile();
}

void TraceGeneric(std::string_view what) {
    const std::string now = base::FormatTime(The<base::Clock>().LocalNow(), "yyyy-MM-dd HH:mm:ss");
    platform_sdk::ZRLog::Info(fmt::format("[{}] OnZRGenericCallBack {}", now, what));
}

}  // namespace

bool ZRSDKCallbackImpl::CanSwitchAccount() const {
    const std::string channel = ZRSDK::Instance().GetChannelId().value_or("");
    // An unknown channel cannot switch, and a start from the launcher rules it out on every
    // channel.
    return !channel.empty() && std::ranges::count(NoSwitchAccountChannel, channel) == 0 &&
           !IsTOVLancher;
}

bool ZRSDKCallbackImpl::SupportLocalAntiAddiction() const {
    // A channel that is not listed gets no play-time rules from the game, whatever the
    // configuration says, because PlayTimeRules::EnableZRSDKAntiAddiction needs both.
    return std::ranges::count(SupportLocalAntiAddtictionSet, Game().ChannelID()) > 0;
}

void ZRSDKCallbackImpl::CallZRMethod(const OptionalText& authInfo,
                                     const platform_sdk::CallZRMethodCallback& methodCallback) {
    ZRSDK::Instance().CallZRMethod("verifySession", Json::Object({{"authInfo", authInfo}}),
                                   methodCallback);
}

void ZRSDKCallbackImpl::VerifySession(const OptionalText& authInfo) {
    // The callback holds a plain pointer to this object, which must outlive a pending request.
    CallZRMethod(authInfo, std::bind_front(&ZRSDKCallbackImpl::OnCallBack, this));
}

void ZRSDKCallbackImpl::OnCallBack(int, const std::string& result) {
    if (Game().EnableZRSDKLogin) {
        // The code passed in is ignored, as the text carries its own. The text is stored first, so
        // it is kept even if reading it throws.
        Game().CurVerifyInfo = result;
        Game().SetCurAntiAddictionInfo(result);
    }
}

void ZRSDKCallbackImpl::OnInitSuccess() {
    // Must be set before the login is called again, because CallZRSDKLogin waits as long as the
    // init has not succeeded.
    Game().ZRSDKInitSuccess = true;
    if (Game().NeedRetryLogin) {
        Game().CallZRSDKLogin();
    }
}

void ZRSDKCallbackImpl::OnInitFail(int code, const OptionalText& msg, const OptionalText&) {
    base::LogWarning("ZRSDK init failed with code [{0}] msg [{1}]", code, msg.value_or(""));
    Game().ZRSDKInitSuccess = false;
    // A login that waits for this init would wait for ever: the player is told, and a tap on the
    // title tries again.
    Game().ZRSDKInitFailed = true;
    TellTitleScreen(&LoginScene::ShowTrouble);
}

void ZRSDKCallbackImpl::OnLoginSuccess(const OptionalText& authInfo) {
    GameManager& game = Game();
    if (!game.EnableZRSDKLogin) {
        return;
    }
    game.LoginSuccssfully = true;
    game.CurAuthInfo = authInfo;
    TellTitleScreen(&LoginScene::ReadyEnter);
    VerifySession(authInfo);
    // Auth info that names nobody leaves the UID as it was. Text that is not Base64 throws here,
    // before any tracking or change of saves.
    game.UID = UserIdOf(authInfo.value_or("")).value_or(game.UID);
    EnterAsUser(game);

    // The flag is cleared as it is read, so one request loads the main menu once and a later
    // login, such as a change of account, does not load it again.
    if (std::exchange(game.LoadMainInLoginSuccess, false)) {
        game.LoadMainMenu(true, false);
        Guarded(&game, [&] { game.SetConfirmedPrivacy(true); });
    }
    game.IsConfirmingLoginState = false;
}

void ZRSDKCallbackImpl::OnLoginFail(int code, const OptionalText& msg,
                                    const OptionalText& channelCode) {
    if (Game().EnableZRSDKLogin) {
        base::LogError("ZRSDK login failed with code [{0}] msg [{1}] channelCode [{2}]", code,
                       msg.value_or(""), channelCode.value_or(""));
        // LoadMainInLoginSuccess is not touched here, unlike in OnLoginSuccess.
        Game().IsConfirmingLoginState = false;
        // The SDK's own windows say why a login was refused; of a login that got no answer at
        // all, nothing is left on the screen.
        if (channelCode == std::to_string(platform_sdk::ErrorCode::NET_ERROR)) {
            TellTitleScreen(&LoginScene::ShowTrouble);
        }
    }
}

void ZRSDKCallbackImpl::OnLoginCancel() {
    if (Game().EnableZRSDKLogin) {
        Game().IsConfirmingLoginState = false;
    }
}

void ZRSDKCallbackImpl::OnExit() {
    // On this channel the game quits without a logout.
    if (Game().ChannelID() != "nubia") {
        Game().CallZRSDKLogout();
    }
    Game().ZRSDKInitSuccess = false;
    App().Quit();
}

void ZRSDKCallbackImpl::OnNoChannelExit() {
    base::LogInfo("On no channel exiter called!");
    GameManager::OpenExitConfirmation();
}

void ZRSDKCallbackImpl::OnZRGenericCallBack(int, const std::string& methodName,
                                            const std::string& result) {
    TraceGeneric(fmt::format("enter result-[{}]!", result));
    const std::string channel = Game().ChannelID();
    // Only this pair of channel and method is handled; anything else is traced and dropped.
    if (channel != "wegame" || methodName != "antiAddiction") {
        TraceGeneric(
            fmt::format("return with channelid-[{}] methodName-[{}]", channel, methodName));
        return;
    }
    const Json message = Json::Parse(result).value_or(nullptr);
    const Json& actions = message["actions"];
    if (actions.IsNull()) {
        TraceGeneric(fmt::format("return with jObj-[{}]", TextOf(message)));
        return;
    }
    if (!actions.IsArray() || actions.AsArray().empty()) {
        TraceGeneric("return actions-" + TextOf(actions));
        return;
    }
    // Expects {"actions":[{"action":{"content":"text"}}]}. Items whose content is not a text are
    // passed over, and the first that fits is shown and ends the search, so one message brings up
    // one notice at most.
    for (const Json& item : actions.AsArray()) {
        if (const OptionalText content = item["action"]["content"].IfString()) {
            Game().OnAntiAddiction(*content, std::string(GameManager::MinorsNoticeTitle));
            TraceGeneric("enter");
            break;
        }
    }
    TraceGeneric("exit!");
}

void ZRSDKCallbackImpl::NotImplemented() {
    throw std::logic_error("not implemented: the game has no use for this result");
}

}  // namespace shell

/*
 * Forwards the game's SDK calls to whichever back end the start-up code has bound. Apart from the
 * last three methods, a call passes through Announce, which logs it and yields the back end, and
 * the method then makes the matching call on it. Bind has to come before all of these, and Init
 * before the game expects answers. Direct results return to the caller, while later ones arrive
 * through CallbackWrapper, which Init and CallZRMethod fill. The one piece of state held here is
 * the pointer to the back end.
 */
#include "platform_sdk/zrsdk.h"

#include <stdexcept>

#include "platform_sdk/callback_wrapper.h"
#include "platform_sdk/zr_log.h"

namespace platform_sdk {

// Returns the back end by reference so that callers can chain the real call onto it. The log line
// is written before that call starts, so the log still shows a call that throws or never returns.
Backend& ZRSDK::Announce(std::string_view line) {
    ZRLog::Info(line);
    // The check comes after logging, so a refused call leaves its line in the log. The object is
    // not owned: Bind stores its address, and it has to live for as long as calls are made.
    if (backend == nullptr) {
        throw std::logic_error("the platform SDK is bound to no back end");
    }
    return *backend;
}

void ZRSDK::Init(ICallback* callback) {
    // Taken first, so that without a back end this throws before the callback is replaced.
    Backend& bound = Announce("call zrsdk Init...");
    // Set before the back end starts, because an answer could arrive while its Init is still
    // running.
    CallbackWrapper::SetCallback(callback);
    bound.Init();
}

// Registers the callback under the method's name, then makes the call. Answers are matched by name
// and not by call, so two calls of one method with different callbacks both answer to the later
// one.
void ZRSDK::CallZRMethod(const std::string& methodName, const Options& argsDict,
                         const CallZRMethodCallback& methodCallback) {
    Backend& bound = Announce("call zrsdk CallZRMethod...");
    ZRLog::Info("methodName is ----------- " + methodName);
    // An empty std::function is skipped, since storing it would displace a working callback from
    // an earlier call.
    if (methodCallback) {
        // Registered before the call below, so that an answer given during that call already finds
        // its receiver.
        CallbackWrapper::Instance()->AddZRMethodCallback(methodName, methodCallback);
    }
    // The back end gets the callback as well, even when it is empty, so an implementation has to
    // allow for an empty one.
    bound.CallZRMethod(methodName, argsDict, methodCallback);
}

void ZRSDK::Login(const Options& options) {
    Announce("call zrsdk Login...").Login(options);
}

void ZRSDK::Logout(bool needReLogin) {
    Announce("call zrsdk Logout...").Logout(needReLogin);
}

void ZRSDK::Exit() {
    Announce("call zrsdk Exit...").Exit();
}

void ZRSDK::SwitchAccount() {
    Announce("call zrsdk SwitchAccount...").SwitchAccount();
}

// Logs the answer as well as the call. The result keeps the difference between absent and empty,
// though the log line does not.
OptionalText ZRSDK::GetChannelId() {
    OptionalText id = Announce("call zrsdk GetChannelId...").GetChannelId();
    ZRLog::Info("The channelId is: " + id.value_or(""));
    return id;
}

OptionalText ZRSDK::GetDeviceId() {
    OptionalText id = Announce("call zrsdk GetDeviceId...").GetDeviceId();
    // value_or serves the log line alone: an absent id prints as nothing after the colon, and the
    // caller still receives nullopt.
    ZRLog::Info("The deviceId is: " + id.value_or(""));
    return id;
}

// Unlike the two getters above, this one and GetAdChannelId do not log what they return.
OptionalText ZRSDK::GetZRAppId() {
    return Announce("call zrsdk GetZRAppId...").GetZRAppId();
}

OptionalText ZRSDK::GetAdChannelId() {
    return Announce("call zrsdk GetAdChannelId...").GetAdChannelId();
}

bool ZRSDK::HasPackedChannel() {
    return Announce("call zrsdk HasPackedChannel...").HasPackedChannel();
}

OptionalText ZRSDK::GetAppDownloadUrl() {
    return Announce("call zrsdk GetAppDownloadUrl...").GetAppDownloadUrl();
}

bool ZRSDK::HeadsetAvailable() {
    return Announce("call zrsdk HeadsetAvailable...").HeadsetAvailable();
}

// The log line spells the name with a small s, so a case-sensitive search of the log for the
// method's name misses it. GetUserState and GetProductsInfo are logged in the same way.
void ZRSDK::SetConfigProperties(const Options& properties) {
    Announce("call zrsdk setConfigProperties...").SetConfigProperties(properties);
}

void ZRSDK::SwitchLanguage(const std::string& language) {
    Announce("call zrsdk SwitchLanguage...").SwitchLanguage(language);
}

void ZRSDK::RequestPermissions(const std::vector<std::string>& permissionList) {
    Announce("call zrsdk RequestPermissions...").RequestPermissions(permissionList);
}

void ZRSDK::OpenSystemSettings() {
    Announce("call zrsdk OpenSystemSettings...").OpenSystemSettings();
}

void ZRSDK::ScanQRCode(const TextMap& option) {
    Announce("call zrsdk ScanQRCode...").ScanQRCode(option);
}

void ZRSDK::OpenUserCenter() {
    Announce("call zrsdk OpenUserCenter...").OpenUserCenter();
}

void ZRSDK::BindAccount(const TextMap& options) {
    Announce("call zrsdk BindAccount").BindAccount(options);
}

// The number comes back at once and unchanged from the back end; this layer gives it no meaning of
// its own.
int ZRSDK::GetUserState() {
    return Announce("call zrsdk getUserState...").GetUserState();
}

// Returns nothing despite its name: the answer comes later, through the ICallback given to Init.
// The same goes for GetBindInfoByUid, GetBindInfoByMobile and GetProductsInfo.
void ZRSDK::GetAccountBehavior() {
    Announce("call zrsdk GetAccountBehavior...").GetAccountBehavior();
}

// The back end's method has a different name, SendCaptcha. It takes the same record that
// BindMobile later takes together with the captcha.
void ZRSDK::SendBindMobileCaptcha(const BindMobileInfo& bindMobileInfo) {
    Announce("call zrsdk SendBindMobileCaptcha").SendCaptcha(bindMobileInfo);
}

void ZRSDK::BindMobile(const BindMobileInfo& bindMobileInfo, const std::string& captcha) {
    Announce("call zrsdk BindMobile...").BindMobile(bindMobileInfo, captcha);
}

void ZRSDK::GetBindInfoByUid(const std::string& uid) {
    Announce("call zrsdk GetBindInfoByUid...").GetBindInfoByUid(uid);
}

void ZRSDK::GetBindInfoByMobile(const std::string& mobileNumber) {
    Announce("call zrsdk GetBindInfoByMobile...").GetBindInfoByMobile(mobileNumber);
}

void ZRSDK::DeleteAccount() {
    Announce("call zrsdk DeleteAccount...").DeleteAccount();
}

void ZRSDK::ResetPassword() {
    Announce("call zrsdk ResetPassword...").ResetPassword();
}

// Returns before the outcome is known to the caller; nothing about the payment is kept or checked
// here.
void ZRSDK::Pay(const PayInfo& payInfo) {
    Announce("call zrsdk Pay...").Pay(payInfo);
}

void ZRSDK::ExchangeGiftCode(const GiftCodeInfo& giftCodeInfo) {
    Announce("call zrsdk ExchangeGiftCode").ExchangeGiftCode(giftCodeInfo);
}

void ZRSDK::GetProductsInfo(const std::vector<std::string>& productIDs) {
    Announce("call zrsdk getProductsInfo...").GetProductsInfo(productIDs);
}

void ZRSDK::Share(const ShareInfo& shareInfo) {
    Announce("call zrsdk Share...").Share(shareInfo);
}

void ZRSDK::OpenQuestionnaire(int widthPercent, int heightPercent) {
    Announce("call zrsdk OpenQuestionnaire...").OpenQuestionnaire(widthPercent, heightPercent);
}

// An empty questInfo is handed on as it is, so the back end decides what a missing quest means.
void ZRSDK::RefreshQuestionnaire(const RoleInfo& roleInfo,
                                 const std::optional<QuestInfo>& questInfo) {
    Announce("call zrsdk RefreshQuestionnaire...").RefreshQuestionnaire(roleInfo, questInfo);
}

bool ZRSDK::JoinQQGroup(const std::string& key, const std::string& group) {
    return Announce("call zrsdk JoinQQGroup...").JoinQQGroup(key, group);
}

void ZRSDK::FollowWeibo(const std::string& weiboId) {
    Announce("call zrsdk FollowWeibo...").FollowWeibo(weiboId);
}

// The parameter has no effect, because the back end's WriteReview takes none. It stays unnamed to
// avoid a warning about an unused parameter.
void ZRSDK::WriteReview(const std::string& /*appleId*/) {
    Announce("call zrsdk WriteReview...").WriteReview();
}

void ZRSDK::OnlineService() {
    Announce("call zrsdk OnlineService...").OnlineService();
}

void ZRSDK::TrackCreateRole(const RoleInfo& roleInfo) {
    Announce("call zrsdk TrackCreateRole...").TrackCreateRole(roleInfo);
}

void ZRSDK::TrackEnterGame(const RoleInfo& roleInfo) {
    Announce("call zrsdk TrackEnterGame...").TrackEnterGame(roleInfo);
}

void ZRSDK::TrackRoleLevelUp(const RoleInfo& roleInfo) {
    Announce("call zrsdk TrackRoleLevelUp...").TrackRoleLevelUp(roleInfo);
}

void ZRSDK::TrackLogoutRole() {
    Announce("call zrsdk TrackLogoutRole...").TrackLogoutRole();
}

// The three mission methods share one parameter list. Its neighbours have equal types, so swapped
// ids and names, or swapped times and power, would still compile.
void ZRSDK::TrackBeginMission(const std::string& missionId, const std::string& missionName,
                              int doMissionTimes, int roleCurrentPower) {
    Announce("call zrsdk TrackBeginMission")
        .TrackBeginMission(missionId, missionName, doMissionTimes, roleCurrentPower);
}

void ZRSDK::TrackMissionSuccess(const std::string& missionId, const std::string& missionName,
                                int doMissionTimes, int roleCurrentPower) {
    Announce("call zrsdk TrackMissionSuccess")
        .TrackMissionSuccess(missionId, missionName, doMissionTimes, roleCurrentPower);
}

void ZRSDK::TrackMissionFail(const std::string& missionId, const std::string& missionName,
                             int doMissionTimes, int roleCurrentPower) {
    Announce("call zrsdk TrackMissionFail")
        .TrackMissionFail(missionId, missionName, doMissionTimes, roleCurrentPower);
}

void ZRSDK::TrackNewUserMission() {
    Announce("call zrsdk TrackNewUserMission").TrackNewUserMission();
}

void ZRSDK::TrackVirtualCurrencyPurchase(const VirtualCurrencyPurchaseInfo& info) {
    Announce("call zrsdk TrackVirtualCurrencyPurchase").TrackVirtualCurrencyPurchase(info);
}

void ZRSDK::TrackVirtualCurrencyReward(const VirtualCurrencyRewardInfo& info) {
    Announce("call zrsdk TrackVirtualCurrencyReward").TrackVirtualCurrencyReward(info);
}

void ZRSDK::TrackVirtualCurrencyConsume(const VirtualCurrencyConsumeInfo& info) {
    Announce("call zrsdk TrackVirtualCurrencyConsume").TrackVirtualCurrencyConsume(info);
}

// The event's number and its JSON body travel side by side; neither is merged into the other here.
void ZRSDK::TrackEvent(const std::string& eventId, const std::string& eventDesc, int eventVal,
                       const Options& eventBody) {
    Announce("call zrsdk TrackEvent").TrackEvent(eventId, eventDesc, eventVal, eventBody);
}

void ZRSDK::TrackShipped(const PayInfo& payInfo) {
    Announce("call zrsdk TrackShipped").TrackShipped(payInfo);
}

void ZRSDK::TrackSelectProduct(const std::string& productId) {
    Announce("call zrsdk TrackSelectProduct...").TrackSelectProduct(productId);
}

void ZRSDK::TrackCreateGameOrder(const TextMap& option) {
    Announce("call zrsdk TrackCreateGameOrder...").TrackCreateGameOrder(option);
}

void ZRSDK::TrackLoadResource() {
    Announce("call zrsdk TrackLoadResource...").TrackLoadResource();
}

void ZRSDK::TrackGameLoadConfig() {
    Announce("call zrsdk TrackGameLoadConfig...").TrackGameLoadConfig();
}

void ZRSDK::TrackOpenAnnouncement() {
    Announce("call zrsdk TrackOpenAnnouncement...").TrackOpenAnnouncement();
}

void ZRSDK::TrackCloseAnnouncement() {
    Announce("call zrsdk TrackCloseAnnouncement...").TrackCloseAnnouncement();
}

// Four texts in a row, which the compiler cannot tell apart: code, description, type, batch id.
// TrackUsePublicFunCode takes them in the same order.
void ZRSDK::TrackUsePrivateFunCode(const std::string& funCode, const std::string& funCodeDesc,
                                   const std::string& funCodeType,
                                   const std::string& funCodeBatchId) {
    Announce("call zrsdk TrackUsePrivateFunCode...")
        .TrackUsePrivateFunCode(funCode, funCodeDesc, funCodeType, funCodeBatchId);
}

void ZRSDK::TrackUsePublicFunCode(const std::string& funCode, const std::string& funCodeDesc,
                                  const std::string& funCodeType,
                                  const std::string& funCodeBatchId) {
    Announce("call zrsdk TrackUsePublicFunCode...")
        .TrackUsePublicFunCode(funCode, funCodeDesc, funCodeType, funCodeBatchId);
}

void ZRSDK::AddEventCommonAttribute(const std::string& key, const std::string& value) {
    Announce("call zrsdk AddEventCommonAttribute...").AddEventCommonAttribute(key, value);
}

// Logs twice and does nothing else. As it bypasses Announce, it works before Bind and does not
// throw for want of a back end. The second line carries a different method name, which matters
// when searching the log.
void ZRSDK::TrackRegisterAccount(const std::string& /*accountId*/) {
    ZRLog::Info("call zrsdk TrackRegisterAccount");
    ZRLog::Info("call zrsdk OnAccountCreate...method deprecated for Android/Windows!");
}

// Also independent of Bind. The value is dropped, and the second line is a warning where
// TrackRegisterAccount writes plain information.
void ZRSDK::SetIDFA(const std::string& /*iDFAValue*/) {
    ZRLog::Info("call zrsdk SetIDFA...");
    ZRLog::Warning("call zrsdk SetIDFA...method deprecated for iOS/Windows!");
}

// Computed locally, without a log line or a back end, so it can be called before Bind and Init.
// Exceptions from GenerateQrCodeInfo::Of reach the caller.
GenerateQrCodeInfo ZRSDK::GenerateQrCodeFromUrl(const std::string& url, int width, int height,
                                                engine::Color qrCodeColor,
                                                engine::Color qrCodeBgColor) {
    return GenerateQrCodeInfo::Of(url, width, height, qrCodeColor, qrCodeBgColor);
}

}  // namespace platform_sdk

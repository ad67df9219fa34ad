#include "platform_sdk/android/android_api.h"

#include "base/json_mapper.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/android/java.h"
#include "platform_sdk/zr_log.h"

namespace platform_sdk {
namespace {

constexpr std::string_view SDK_JAVA_CLASS = "com.zrsdk.client.api.plexa3d.ZRSDKPlexa3DWrapper";

std::unique_ptr<engine::JavaObject> Wrapper() {
    const auto type = engine::The<engine::JavaRuntime>().FindClass(SDK_JAVA_CLASS);
    return type->CallForObject("getInstance", SDK_JAVA_CLASS);
}

void CallSdkApi(std::string_view apiName, const engine::JavaArguments& args = {}) {
    base::LogInfo("callSdkApi is ----------- {},class name:{}", apiName, SDK_JAVA_CLASS);
    try {
        Wrapper()->Call(apiName, args);
    } catch (const std::exception& error) {
        ZRLog::Warning(error.what());
    }
}

template <typename T>
T CallRetSdkApi(std::string_view apiName, const engine::JavaArguments& args = {}) {
    base::LogInfo("call zrsdk callRetSdkApi...");
    base::LogInfo("callback is ----------- {}", apiName);
    try {
        T result{};
        std::string shown;
        if constexpr (std::is_same_v<T, bool>) {
            result = Wrapper()->CallForBool(apiName, args);
            shown = base::BoolText(result);
        } else {
            result = Wrapper()->CallForText(apiName, args);
            shown = result.value_or("");
        }
        base::LogInfo("callRetSdkApi is ----------- {},ret:{}", apiName, shown);
        return result;
    } catch (const std::exception& error) {
        ZRLog::Warning(error.what());
        return T{};
    }
}

std::string JsonOf(const TextMap& map) {
    base::Json object = base::Json::Object();
    for (const auto& [key, value] : map) {
        object.Set(key, value);
    }
    return object.Dump();
}

}  // namespace

void AndroidApi::Init() {
    CallSdkApi("setCallback");
}

void AndroidApi::CallZRMethod(const std::string& methodName, const Options& argsDict,
                              const CallZRMethodCallback&) {
    // The answer that counts comes as a message.
    CallRetSdkApi<OptionalText>("callZRMethod", {methodName, argsDict.Dump(), methodName});
}

void AndroidApi::Login(const Options& options) {
    CallSdkApi("login", {options.Dump()});
}

void AndroidApi::Logout(bool clearToken) {
    CallSdkApi("logout", {std::string(base::BoolText(clearToken))});
}

void AndroidApi::Exit() {
    CallSdkApi("exit");
}

void AndroidApi::SwitchAccount() {
    CallSdkApi("switchAccount", {std::string()});
}

OptionalText AndroidApi::GetChannelId() {
    return CallRetSdkApi<OptionalText>("getChannelId");
}

OptionalText AndroidApi::GetDeviceId() {
    return CallRetSdkApi<OptionalText>("getDeviceId");
}

OptionalText AndroidApi::GetZRAppId() {
    return CallRetSdkApi<OptionalText>("getZRAppId");
}

OptionalText AndroidApi::GetAdChannelId() {
    return CallRetSdkApi<OptionalText>("getAdChannelId");
}

bool AndroidApi::HasPackedChannel() {
    return base::EqualsIgnoreCase(CallRetSdkApi<OptionalText>("hasPackedChannel").value_or(""),
                                  "true");
}

OptionalText AndroidApi::GetAppDownloadUrl() {
    return CallRetSdkApi<OptionalText>("getAppDownloadUrl");
}

bool AndroidApi::HeadsetAvailable() {
    return CallRetSdkApi<bool>("headsetAvailable");
}

void AndroidApi::SetConfigProperties(const Options& properties) {
    CallSdkApi("setConfigProperties", {properties.Dump()});
}

void AndroidApi::SwitchLanguage(const std::string& language) {
    CallSdkApi("switchLanguage", {language});
}

void AndroidApi::RequestPermissions(const std::vector<std::string>& permissionList) {
    CallSdkApi("requestPermissions", {base::ToJson(permissionList).Dump()});
}

void AndroidApi::OpenSystemSettings() {
    CallSdkApi("openSystemSettings");
}

void AndroidApi::ScanQRCode(const TextMap& option) {
    CallSdkApi("scanQRCode", {JsonOf(option)});
}

void AndroidApi::OpenUserCenter() {
    CallSdkApi("openUserCenter");
}

void AndroidApi::BindAccount(const TextMap& options) {
    CallSdkApi("bindAccount", {JsonOf(options)});
}

int AndroidApi::GetUserState() {
    const OptionalText answer = CallRetSdkApi<OptionalText>("getUserState");
    return base::Json(answer).ToInt16();
}

void AndroidApi::GetAccountBehavior() {
    CallSdkApi("getAccountBehavior");
}

void AndroidApi::SendCaptcha(const BindMobileInfo& bindMobileInfo) {
    CallSdkApi("sendCaptcha", {bindMobileInfo.ToJson()});
}

void AndroidApi::BindMobile(const BindMobileInfo& bindMobileInfo, const std::string& captcha) {
    CallSdkApi("bindMobile", {bindMobileInfo.ToJson(), captcha});
}

void AndroidApi::GetBindInfoByUid(const std::string& uid) {
    CallSdkApi("getBindInfoByUid", {uid});
}

void AndroidApi::GetBindInfoByMobile(const std::string& phoneNumber) {
    CallSdkApi("getBindInfoByMobile", {phoneNumber});
}

void AndroidApi::DeleteAccount() {
    CallSdkApi("deleteAccount");
}

void AndroidApi::ResetPassword() {
    CallSdkApi("resetPassword");
}

void AndroidApi::Pay(const PayInfo& payInfo) {
    CallSdkApi("pay", {payInfo.ToJson()});
}

void AndroidApi::ExchangeGiftCode(const GiftCodeInfo& giftCodeInfo) {
    CallSdkApi("exchangeGiftCode",
               {giftCodeInfo.Uid, giftCodeInfo.RoleId, giftCodeInfo.ZoneId, giftCodeInfo.ServerId,
                giftCodeInfo.Cdkey, giftCodeInfo.DispatchUrl, giftCodeInfo.CustomInfo});
}

void AndroidApi::GetProductsInfo(const std::vector<std::string>& productIDs) {
    CallSdkApi("getProductsInfo", {base::ToJson(productIDs).Dump()});
}

void AndroidApi::Share(const ShareInfo& shareInfo) {
    CallSdkApi("share", {shareInfo.ToJson()});
}

void AndroidApi::OpenQuestionnaire(int widthPercent, int heightPercent) {
    CallSdkApi("openZrQuestionnaire", {widthPercent, heightPercent});
}

void AndroidApi::RefreshQuestionnaire(const RoleInfo& roleInfo,
                                      const std::optional<QuestInfo>& questInfo) {
    CallSdkApi("refreshQuestionnaireByQuestInfo",
               {roleInfo.ToJson(), questInfo.value_or(QuestInfo()).ToJson()});
}

bool AndroidApi::JoinQQGroup(const std::string& key, const std::string& group) {
    return CallRetSdkApi<bool>("joinQQGroup",
                               {base::Json::Object({{"key", key}, {"group", group}}).Dump()});
}

void AndroidApi::FollowWeibo(const std::string& weiboId) {
    CallSdkApi("followWeibo", {weiboId});
}

void AndroidApi::WriteReview() {
    CallSdkApi("writeReview");
}

void AndroidApi::OnlineService() {
    CallSdkApi("onlineService");
}

void AndroidApi::TrackCreateRole(const RoleInfo& roleInfo) {
    CallSdkApi("trackCreateRole", {roleInfo.ToJson()});
}

void AndroidApi::TrackEnterGame(const RoleInfo& roleInfo) {
    CallSdkApi("trackEnterGame", {roleInfo.ToJson()});
}

void AndroidApi::TrackRoleLevelUp(const RoleInfo& roleInfo) {
    CallSdkApi("trackRoleLevelUp", {roleInfo.ToJson()});
}

void AndroidApi::TrackLogoutRole() {
    CallSdkApi("trackLogoutRole");
}

void AndroidApi::TrackBeginMission(const std::string& missionId, const std::string& missionName,
                                   int doMissionTimes, int roleCurrentPower) {
    CallSdkApi("trackBeginMission", {missionId, missionName, doMissionTimes, roleCurrentPower});
}

void AndroidApi::TrackMissionSuccess(const std::string& missionId, const std::string& missionName,
                                     int doMissionTimes, int roleCurrentPower) {
    CallSdkApi("trackMissionSuccess", {missionId, missionName, doMissionTimes, roleCurrentPower});
}

void AndroidApi::TrackMissionFail(const std::string& missionId, const std::string& missionName,
                                  int doMissionTimes, int roleCurrentPower) {
    CallSdkApi("trackMissionFail", {missionId, missionName, doMissionTimes, roleCurrentPower});
}

void AndroidApi::TrackNewUserMission() {
    CallSdkApi("trackNewUserMission");
}

void AndroidApi::TrackVirtualCurrencyPurchase(const VirtualCurrencyPurchaseInfo& info) {
    CallSdkApi("trackVirtualCurrencyPurchase",
               {info.Amount, info.CurrencyName, info.CurrencyTotal, info.GameTradeNo});
}

void AndroidApi::TrackVirtualCurrencyReward(const VirtualCurrencyRewardInfo& info) {
    CallSdkApi("trackVirtualCurrencyReward", {info.Amount, info.CurrencyName, info.CurrencyTotal,
                                              info.Reason, info.GainChannelType, info.GameTradeNo});
}

void AndroidApi::TrackVirtualCurrencyConsume(const VirtualCurrencyConsumeInfo& info) {
    CallSdkApi("trackVirtualCurrencyConsume", {info.Amount, info.CurrencyName, info.CurrencyTotal,
                                               info.ItemName, info.ItemNum, info.ItemType});
}

void AndroidApi::TrackEvent(const std::string& eventId, const std::string& eventDesc, int eventVal,
                            const Options& eventBody) {
    CallSdkApi("onEvent", {eventId, eventDesc, eventVal, eventBody.Dump()});
}

void AndroidApi::TrackShipped(const PayInfo& payInfo) {
    CallSdkApi("trackShipped", {payInfo.ToJson()});
}

void AndroidApi::TrackSelectProduct(const std::string& productId) {
    CallSdkApi("trackSelectProduct", {productId});
}

void AndroidApi::TrackCreateGameOrder(const TextMap& option) {
    CallSdkApi("trackCreateGameOrder", {JsonOf(option)});
}

void AndroidApi::TrackLoadResource() {
    CallSdkApi("trackLoadResource");
}

void AndroidApi::TrackGameLoadConfig() {
    CallSdkApi("trackGameLoadConfig");
}

void AndroidApi::TrackOpenAnnouncement() {
    CallSdkApi("trackOpenAnnouncement");
}

void AndroidApi::TrackCloseAnnouncement() {
    CallSdkApi("trackCloseAnnouncement");
}

void AndroidApi::TrackUsePrivateFunCode(const std::string& funCode, const std::string& funCodeDesc,
                                        const std::string& funCodeType,
                                        const std::string& funCodeBatchId) {
    CallSdkApi("trackUsePrivateFunCode", {funCode, funCodeDesc, funCodeType, funCodeBatchId});
}

void AndroidApi::TrackUsePublicFunCode(const std::string& funCode, const std::string& funCodeDesc,
                                       const std::string& funCodeType,
                                       const std::string& funCodeBatchId) {
    CallSdkApi("trackUsePublicFunCode", {funCode, funCodeDesc, funCodeType, funCodeBatchId});
}

void AndroidApi::AddEventCommonAttribute(const std::string& key, const std::string& value) {
    CallSdkApi("addCommonAttribute", {key, value});
}

bool AndroidApi::IsMethodSupport(const std::string& methodName) {
    return CallRetSdkApi<bool>("isMethodSupport", {methodName});
}

OptionalText AndroidApi::GetPushToken() {
    return CallRetSdkApi<OptionalText>("getToken");
}

void AndroidApi::OpenActivityWeb(const ActivityWebInfo& webActivityInfo) {
    CallSdkApi("openWebActivity",
               {webActivityInfo.Uid, webActivityInfo.ActivityType, webActivityInfo.RoleId,
                webActivityInfo.ZoneId, webActivityInfo.ServerId});
}

void AndroidApi::OpenAnnounce() {
    CallSdkApi("openAnnounce");
}

void AndroidApi::GetAccountBindState() {
    CallSdkApi("getAccountBindState");
}

}  // namespace platform_sdk

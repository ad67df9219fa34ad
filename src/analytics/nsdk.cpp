#include "analytics/nsdk.h"

#include <mutex>

#include "analytics/log.h"
#include "analytics/narwen_sdk.h"

namespace analytics {
namespace {

std::mutex configMutex;

template <typename Operation, typename... Args>
void Forward(std::string_view label, Operation operation, Args&&... args) {
    LogFailure(label,
               [&] { std::invoke(operation, NarwenSDK::Instance(), std::forward<Args>(args)...); });
}

}  // namespace

std::shared_ptr<const NarwenSDKConfig> NSDK::narwenSDKConfig;

void NSDK::InitNarwenSDK(std::shared_ptr<const NarwenSDKConfig> config) {
    {
        const std::scoped_lock lock(configMutex);
        narwenSDKConfig = config;
    }
    LogFailure("NSDK.InitNarwenSDK()", [&] { NarwenSDK::InitNarwenSDK(std::move(config)); });
}

void NSDK::ResetNarwenSDKConfig(std::shared_ptr<const NarwenSDKConfig> config) {
    LogFailure("NSDK.ResetNarwenSDKConfig()",
               [&] { NarwenSDK::ResetNarwenSDKConfig(std::move(config)); });
}

void NSDK::Shutdown() {
    LogFailure("NSDK.Shutdown()", NarwenSDK::Shutdown);
    const std::scoped_lock lock(configMutex);
    narwenSDKConfig.reset();
}

std::optional<RoleInfo> NSDK::Role() {
    std::optional<RoleInfo> role;
    LogFailure("NSDK.Role", [&] { role = NarwenSDK::Instance()->Role(); });
    return role;
}

Text NSDK::getDeviceId() {
    const std::scoped_lock lock(configMutex);
    return narwenSDKConfig ? narwenSDKConfig->Env->GetDeviceId() : "";
}

void NSDK::OnDeviceConnect() {
    Forward("NSDK.OnDeviceConnect()", &INarwenSDK::OnDeviceConnect);
}

void NSDK::OnAccountLogin(const Text& accountId, const AttributeMap& ext) {
    Forward("NSDK.OnAccountLogin()", &INarwenSDK::OnAccountLogin, accountId, ext);
}

void NSDK::OnAccountLogout() {
    Forward("NSDK.OnAccountLogout()", &INarwenSDK::OnAccountLogout);
}

void NSDK::OnRoleLogin(std::optional<RoleInfo> role, const AttributeMap& ext) {
    Forward("NSDK.OnRoleLogin()", &INarwenSDK::OnRoleLogin, std::move(role), ext);
}

void NSDK::OnRoleLogout() {
    Forward("NSDK.OnRoleLogout()", &INarwenSDK::OnRoleLogout);
}

void NSDK::OnResume() {
    Forward("NSDK.OnResume()", &INarwenSDK::OnResume);
}

void NSDK::OnPause() {
    Forward("NSDK.OnPause()", &INarwenSDK::OnPause);
}

void NSDK::OnEvent(const Text& eventId, const Text& eventDesc) {
    LogFailure("NSDK.OnEvent()", [&] { NarwenSDK::Instance()->OnEvent(eventId, eventDesc); });
}

void NSDK::OnEvent(std::optional<CustomEvent> customEvent) {
    LogFailure("NSDK.OnEvent()", [&] { NarwenSDK::Instance()->OnEvent(std::move(customEvent)); });
}

void NSDK::OnRoleLevelUp(std::int32_t roleLevel, const AttributeMap& ext) {
    Forward("NSDK.OnRoleLevelUp()", &INarwenSDK::OnRoleLevelUp, roleLevel, ext);
}

void NSDK::OnPayFinish(std::optional<PayInfo> payInfo) {
    Forward("NSDK.OnPayFinish()", &INarwenSDK::OnPayFinish, std::move(payInfo));
}

void NSDK::OnMissionBegin(std::optional<MissionInfo> missionInfo) {
    Forward("NSDK.OnMissionBegin()", &INarwenSDK::OnMissionBegin, std::move(missionInfo));
}

void NSDK::OnMissionSuccess(std::optional<MissionInfo> missionInfo) {
    Forward("NSDK.OnMissionSuccess()", &INarwenSDK::OnMissionSuccess, std::move(missionInfo));
}

void NSDK::OnMissionFail(std::optional<MissionInfo> missionInfo) {
    Forward("NSDK.OnMissionFail()", &INarwenSDK::OnMissionFail, std::move(missionInfo));
}

void NSDK::OnVirtualCurrencyGain(std::optional<VirtualCurrencyGainInfo> gainInfo) {
    Forward("NSDK.OnVirtualCurrencyGain()", &INarwenSDK::OnVirtualCurrencyGain,
            std::move(gainInfo));
}

void NSDK::OnVirtualCurrencyGainForPurchased(std::optional<VirtualCurrencyInfo> currencyInfo,
                                             const Text& tradeNo) {
    Forward("NSDK.OnVirtualCurrencyGainForPurchased()",
            &INarwenSDK::OnVirtualCurrencyGainForPurchased, std::move(currencyInfo), tradeNo);
}

void NSDK::OnVirtualCurrencyConsume(std::optional<VirtualCurrencyConsumeInfo> consumeInfo) {
    Forward("NSDK.OnVirtualCurrencyConsume()", &INarwenSDK::OnVirtualCurrencyConsume,
            std::move(consumeInfo));
}

void NSDK::OnItemGain(std::optional<ItemGainInfo> gainInfo) {
    Forward("NSDK.OnItemGain()", &INarwenSDK::OnItemGain, std::move(gainInfo));
}

void NSDK::OnItemConsume(std::optional<ItemConsumeInfo> consumeInfo) {
    Forward("NSDK.OnItemConsume()", &INarwenSDK::OnItemConsume, std::move(consumeInfo));
}

void NSDK::OnGameLoadResource() {
    Forward("NSDK.OnGameLoadResource()", &INarwenSDK::OnGameLoadResource);
}

void NSDK::OnGameLoadConfig() {
    Forward("NSDK.OnGameLoadConfig()", &INarwenSDK::OnGameLoadConfig);
}

void NSDK::OnOpenAnnouncement() {
    Forward("NSDK.OnOpenAnnouncement()", &INarwenSDK::OnOpenAnnouncement);
}

void NSDK::OnCloseAnnouncement() {
    Forward("NSDK.OnCloseAnnouncement()", &INarwenSDK::OnCloseAnnouncement);
}

void NSDK::OnNewUserMission() {
    Forward("NSDK.OnNewUserMission()", &INarwenSDK::OnNewUserMission);
}

void NSDK::onScanResultSuccess(const Text& accountId, const AttributeMap& phoneInfo) {
    Forward("NSDK.onScanResultSuccess()", &INarwenSDK::onScanResultSuccess, accountId, phoneInfo);
}

void NSDK::onScanResultFail(const Text& msgCode, const Text& msg, const AttributeMap& phoneInfo) {
    Forward("NSDK.onScanResultFail()", &INarwenSDK::onScanResultFail, msgCode, msg, phoneInfo);
}

void NSDK::onClickDownloadLink(const AttributeMap& phoneInfo) {
    Forward("NSDK.onClickDownloadLink()", &INarwenSDK::onClickDownloadLink, phoneInfo);
}

void NSDK::onRegister(std::optional<RoleInfo> roleInfo) {
    Forward("NSDK.onRegister()", &INarwenSDK::onRegister, std::move(roleInfo));
}

void NSDK::onSelectProduct(const Text& productId) {
    Forward("NSDK.SelectProduct()", &INarwenSDK::onSelectProduct, productId);
}

void NSDK::onGameCreateOrderResult(const Text& productId, const Text& state,
                                   const Text& gameTradeNo, const Text& nOrderCreateCode,
                                   const Text& szOrderCreateMsg) {
    Forward("NSDK.onGameCreateOrderResult()", &INarwenSDK::onGameCreateOrderResult, productId,
            state, gameTradeNo, nOrderCreateCode, szOrderCreateMsg);
}

void NSDK::OnPrivateFunCodeUse(std::optional<FunCodeInfo> funCodeInfo) {
    Forward("NSDK.OnPrivateFunCodeUse()", &INarwenSDK::OnPrivateFunCodeUse, std::move(funCodeInfo));
}

void NSDK::onPublicFunCodeUse(std::optional<FunCodeInfo> funCodeInfo) {
    Forward("NSDK.onPublicFunCodeUse()", &INarwenSDK::OnPublicFunCodeUse, std::move(funCodeInfo));
}

void NSDK::AddAttribute(const AttributeMap& attribute) {
    Forward("NSDK.AddAttribute()", &INarwenSDK::AddAttribute, attribute);
}

void NSDK::OnQxPayOrderCancel(std::optional<PayInfo> payInfo) {
    Forward("NSDK.OnQxPayOrderCancel()", &INarwenSDK::OnQxPayOrderCancel, std::move(payInfo));
}

void NSDK::OnQxPayFail(std::optional<PayInfo> payInfo) {
    Forward("NSDK.OnQxPayFail()", &INarwenSDK::OnQxPayFail, std::move(payInfo));
}

void NSDK::OnQxPayOther(std::optional<PayInfo> payInfo) {
    Forward("NSDK.OnQxPayOther()", &INarwenSDK::OnQxPayOther, std::move(payInfo));
}

void NSDK::OnQxPayProgress(std::optional<PayInfo> payInfo) {
    Forward("NSDK.OnQxPayProgress()", &INarwenSDK::OnQxPayProgress, std::move(payInfo));
}

void NSDK::OnPaySuccess(std::optional<PayInfo> payInfo) {
    Forward("NSDK.OnPaySuccess()", &INarwenSDK::OnPaySuccess, std::move(payInfo));
}

void NSDK::OnPayFail(std::optional<PayInfo> payInfo) {
    Forward("NSDK.OnPayFail()", &INarwenSDK::OnPayFail, std::move(payInfo));
}

void NSDK::OnPayCancel(std::optional<PayInfo> payInfo) {
    Forward("NSDK.OnPayCancel()", &INarwenSDK::OnPayCancel, std::move(payInfo));
}

void NSDK::onQxGameZrPay(const Text& gameTradeNo) {
    Forward("NSDK.onQxGameZrPay()", &INarwenSDK::onQxGameZrPay, gameTradeNo);
}

void NSDK::Send(std::optional<BaseInfo> baseInfo) {
    Forward("NSDK.Send()", &INarwenSDK::Send, std::move(baseInfo));
}

void NSDK::Quiet() {
    Forward("NSDK.Quiet()", &INarwenSDK::Quiet);
}

void NSDK::EndQuiet() {
    Forward("NSDK.EndQuiet()", &INarwenSDK::EndQuiet);
}

}  // namespace analytics

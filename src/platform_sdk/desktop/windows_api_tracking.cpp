#include "platform_sdk/desktop/reports/narwen_sdk_adapter.h"
#include "platform_sdk/desktop/services/questionnaire_manager.h"
#include "platform_sdk/desktop/windows_api.h"

namespace platform_sdk {
namespace {

NarwenSdkAdapter& Analytics() {
    return NarwenSdkAdapter::Instance();
}

}  // namespace

void WindowsApi::TrackCreateRole(const RoleInfo& roleInfo) {
    TellAdapter(&IChannelAdapter::CreateRole, roleInfo);
    Analytics().OnRegister(roleInfo);
}

void WindowsApi::TrackEnterGame(const RoleInfo& roleInfo) {
    TellAdapter(&IChannelAdapter::EnterGame, roleInfo);
    Analytics().OnRoleLogin(roleInfo);
    QuestionnaireManager::Instance().OnEnterGame(roleInfo);
}

void WindowsApi::TrackRoleLevelUp(const RoleInfo& roleInfo) {
    TellAdapter(&IChannelAdapter::RoleLevelUp, roleInfo);
    Analytics().OnRoleLevelUp(roleInfo);
}

void WindowsApi::TrackLogoutRole() {
    Analytics().OnRoleLogout();
}

void WindowsApi::TrackBeginMission(const std::string& missionId, const std::string& missionName,
                                   int doMissionTimes, int roleCurrentPower) {
    Analytics().OnMissionBegin(missionId, missionName, doMissionTimes, roleCurrentPower);
}

void WindowsApi::TrackMissionSuccess(const std::string& missionId, const std::string& missionName,
                                     int doMissionTimes, int roleCurrentPower) {
    Analytics().OnMissionSuccess(missionId, missionName, doMissionTimes, roleCurrentPower);
}

void WindowsApi::TrackMissionFail(const std::string& missionId, const std::string& missionName,
                                  int doMissionTimes, int roleCurrentPower) {
    Analytics().OnMissionFail(missionId, missionName, doMissionTimes, roleCurrentPower);
}

void WindowsApi::TrackNewUserMission() {
    Analytics().OnNewUserMission();
}

void WindowsApi::TrackVirtualCurrencyPurchase(const VirtualCurrencyPurchaseInfo& info) {
    Analytics().OnVirtualCurrencyGainForPurchased(info);
}

void WindowsApi::TrackVirtualCurrencyReward(const VirtualCurrencyRewardInfo& info) {
    Analytics().OnVirtualCurrencyReward(info);
}

void WindowsApi::TrackVirtualCurrencyConsume(const VirtualCurrencyConsumeInfo& info) {
    Analytics().OnVirtualCurrencyConsume(info);
}

void WindowsApi::TrackEvent(const std::string& eventId, const std::string& eventDesc, int eventVal,
                            const Options& eventBody) {
    Analytics().OnEvent(eventId, eventDesc, eventVal, eventBody);
}

void WindowsApi::TrackShipped(const PayInfo& payInfo) {
    Analytics().OnPayFinish(payInfo);
}

void WindowsApi::TrackSelectProduct(const std::string& productId) {
    OnSelectProduct(productId);
}

void WindowsApi::OnSelectProduct(const std::string& productId) {
    Analytics().OnSelectProduct(productId);
}

void WindowsApi::TrackCreateGameOrder(const TextMap& option) {
    Analytics().OnGameCreateOrderResult(option);
}

void WindowsApi::TrackLoadResource() {
    Analytics().OnGameLoadResource();
}

void WindowsApi::TrackGameLoadConfig() {
    Analytics().OnGameLoadConfig();
}

void WindowsApi::TrackOpenAnnouncement() {
    Analytics().OnOpenAnnouncement();
}

void WindowsApi::TrackCloseAnnouncement() {
    Analytics().OnCloseAnnouncement();
}

void WindowsApi::TrackUsePrivateFunCode(const std::string& funCode, const std::string& funCodeDesc,
                                        const std::string& funCodeType,
                                        const std::string& funCodeBatchId) {
    OnPrivateFunCodeUse(funCode, funCodeDesc, funCodeType, funCodeBatchId);
}

void WindowsApi::OnPrivateFunCodeUse(const std::string& funCode, const std::string& funCodeDesc,
                                     const std::string& funCodeType,
                                     const std::string& funCodeBatchId) {
    Analytics().OnPrivateFunCodeUse(funCode, funCodeDesc, funCodeType, funCodeBatchId);
}

void WindowsApi::TrackUsePublicFunCode(const std::string& funCode, const std::string& funCodeDesc,
                                       const std::string& funCodeType,
                                       const std::string& funCodeBatchId) {
    Analytics().OnPublicFunCodeUse(funCode, funCodeDesc, funCodeType, funCodeBatchId);
}

void WindowsApi::AddEventCommonAttribute(const std::string& key, const std::string& value) {
    Analytics().AddCommonAttribute(key, value);
}

}  // namespace platform_sdk

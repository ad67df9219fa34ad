#include "platform_sdk/desktop/reports/narwen_sdk_adapter.h"

#include "analytics/narwen_sdk_config.h"
#include "analytics/nsdk.h"
#include "base/deployment.h"
#include "base/text.h"
#include "engine/core/application.h"
#include "platform_sdk/channel_utils.h"
#include "platform_sdk/desktop/config/channel_config_manager.h"
#include "platform_sdk/desktop/http/responses.h"
#include "platform_sdk/desktop/windows_api.h"
#include "platform_sdk/transforms_entity_utils.h"
#include "platform_sdk/zr_log.h"

namespace platform_sdk {
namespace {

using analytics::NSDK;
using engine::The;

std::shared_ptr<analytics::NarwenSDKConfig> BuildConfig() {
    const base::Deployment& deployment = The<base::DeploymentFile>().production;
    const analytics::Host host{The<base::Clock>(), The<base::DeviceFacts>(), deployment.dataUrl,
                               deployment.analyticsSalt};
    auto config = std::make_shared<analytics::NarwenSDKConfig>(
        std::make_shared<analytics::NarwenSDKEnvironment>(engine::App().Options().dataFolder,
                                                          "Windows", host));

    const ChannelConfigManager& channel = ChannelConfig();
    config->AppVersion = WindowsApi::Instance().GetSdkVersion();
    config->AppId = channel.GetZrAppId();
    config->Channel = channel.GetChannelId();
    config->DataUrl = base::ReplaceAll(channel.Get("ZrDataUrl"), "\\", "");
    config->qxAppId = channel.Get("qxAppId");
    if (channel.ContainsKey("ZrAdChannelId")) {
        config->ZrAdChannelId = channel.Get("ZrAdChannelId");
    }
    return config;
}

analytics::RoleInfo RoleOf(const RoleInfo& role) {
    return TransformsEntityUtils::Instance().TransRoleInfoToNarwenRoleInfo(role);
}

analytics::PayInfo PaymentOf(const PayInfo& payInfo) {
    return TransformsEntityUtils::Instance().TransPayInfoToNarwenPayInfo(payInfo);
}

analytics::MissionInfo MissionOf(const std::string& id, const std::string& name, int times,
                                 int power) {
    analytics::MissionInfo mission;
    mission.SetMissionId(id);
    mission.SetMissionName(name);
    mission.SetDoMissionTimes(times);
    mission.SetRoleCurrentPower(power);
    return mission;
}

analytics::FunCodeInfo FunCodeOf(const std::string& code, const std::string& description,
                                 const std::string& type, const std::string& batchId) {
    analytics::FunCodeInfo funCode;
    funCode.SetCode(code);
    funCode.SetCodeDesc(description);
    funCode.SetCodeType(type);
    funCode.SetBatchId(batchId);
    return funCode;
}

template <typename Record, typename Info>
Record BalanceChangeOf(const Info& info) {
    Record change;
    change.SetAmount(info.Amount);
    change.SetVirtualCurrencyType(info.CurrencyName);
    change.SetVirtualCurrencyTotal(info.CurrencyTotal);
    return change;
}

}  // namespace

NarwenSdkAdapter::~NarwenSdkAdapter() {
    NSDK::Shutdown();
}

void NarwenSdkAdapter::Init() {
    const auto config = BuildConfig();
    if (m_isInit) {
        ZRLog::Info("config.Channel = " + config->Channel.value_or(""));
        NSDK::ResetNarwenSDKConfig(config);
        return;
    }
    NSDK::InitNarwenSDK(config);
    OnDeviceConnect();
    m_isInit = true;
}

void NarwenSdkAdapter::OnDeviceConnect() {
    NSDK::OnDeviceConnect();
}

OptionalText NarwenSdkAdapter::GetDeviceId() const {
    return NSDK::getDeviceId();
}

void NarwenSdkAdapter::AddCommonAttribute(const std::string& key, const std::string& value) {
    NSDK::AddAttribute(base::Json::Object({{key, value}}));
}

void NarwenSdkAdapter::OnAccountLogin(const std::string& authInfo, const Options& ext) {
    const std::string uid = ChannelUtils::Instance().GetUidByAuthInfo(authInfo);
    NSDK::OnAccountLogin(uid.empty() ? GetPhoneInfoUid() : uid, ext);
}

void NarwenSdkAdapter::OnAccountLogout() {
    m_PhoneInfo = nullptr;
    NSDK::OnAccountLogout();
}

void NarwenSdkAdapter::OnRoleLogin(const RoleInfo& role, const Options& ext) {
    ZRLog::Info(ext.IsNull() ? "OnRoleLogin ext == null" : "OnRoleLogin ext != null");
    NSDK::OnRoleLogin(RoleOf(role), ext);
}

void NarwenSdkAdapter::OnRoleLogout() {
    NSDK::OnRoleLogout();
}

void NarwenSdkAdapter::OnRoleLevelUp(const RoleInfo& role, const Options& ext) {
    NSDK::OnRoleLevelUp(role.RoleLevel, ext);
}

void NarwenSdkAdapter::OnRegister(const RoleInfo& role) {
    NSDK::onRegister(RoleOf(role));
}

void NarwenSdkAdapter::OnMissionBegin(const std::string& missionId, const std::string& missionName,
                                      int doMissionTimes, int roleCurrentPower) {
    NSDK::OnMissionBegin(MissionOf(missionId, missionName, doMissionTimes, roleCurrentPower));
}

void NarwenSdkAdapter::OnMissionSuccess(const std::string& missionId,
                                        const std::string& missionName, int doMissionTimes,
                                        int roleCurrentPower) {
    NSDK::OnMissionSuccess(MissionOf(missionId, missionName, doMissionTimes, roleCurrentPower));
}

void NarwenSdkAdapter::OnMissionFail(const std::string& missionId, const std::string& missionName,
                                     int doMissionTimes, int roleCurrentPower) {
    NSDK::OnMissionFail(MissionOf(missionId, missionName, doMissionTimes, roleCurrentPower));
}

void NarwenSdkAdapter::OnNewUserMission() {
    NSDK::OnNewUserMission();
}

void NarwenSdkAdapter::OnGameLoadResource() {
    NSDK::OnGameLoadResource();
}

void NarwenSdkAdapter::OnGameLoadConfig() {
    NSDK::OnGameLoadConfig();
}

void NarwenSdkAdapter::OnOpenAnnouncement() {
    NSDK::OnOpenAnnouncement();
}

void NarwenSdkAdapter::OnCloseAnnouncement() {
    NSDK::OnCloseAnnouncement();
}

void NarwenSdkAdapter::OnEvent(const std::string& eventId, const std::string& eventDesc,
                               int /*eventVal*/, const Options& eventBody) {
    if (eventBody.IsNull()) {
        NSDK::OnEvent(eventId, eventDesc);
    } else if (eventBody.IsObject()) {
        analytics::CustomEvent event(eventId, eventDesc);
        event.EventBody() = eventBody;
        NSDK::OnEvent(std::move(event));
    }
}

void NarwenSdkAdapter::OnPrivateFunCodeUse(const std::string& funCode,
                                           const std::string& funCodeDesc,
                                           const std::string& funCodeType,
                                           const std::string& funCodeBatchId) {
    NSDK::OnPrivateFunCodeUse(FunCodeOf(funCode, funCodeDesc, funCodeType, funCodeBatchId));
}

void NarwenSdkAdapter::OnPublicFunCodeUse(const std::string& funCode,
                                          const std::string& funCodeDesc,
                                          const std::string& funCodeType,
                                          const std::string& funCodeBatchId) {
    NSDK::onPublicFunCodeUse(FunCodeOf(funCode, funCodeDesc, funCodeType, funCodeBatchId));
}

void NarwenSdkAdapter::OnVirtualCurrencyGainForPurchased(const VirtualCurrencyPurchaseInfo& info) {
    NSDK::OnVirtualCurrencyGainForPurchased(BalanceChangeOf<analytics::VirtualCurrencyInfo>(info),
                                            info.GameTradeNo);
}

void NarwenSdkAdapter::OnVirtualCurrencyReward(const VirtualCurrencyRewardInfo& info) {
    auto gain = BalanceChangeOf<analytics::VirtualCurrencyGainInfo>(info);
    gain.SetGainChannel(info.Reason);
    gain.SetGainChannelType(info.GainChannelType);
    OnVirtualCurrencyGain(gain);
}

void NarwenSdkAdapter::OnVirtualCurrencyGain(const analytics::VirtualCurrencyGainInfo& info) {
    NSDK::OnVirtualCurrencyGain(info);
}

void NarwenSdkAdapter::OnVirtualCurrencyConsume(const VirtualCurrencyConsumeInfo& info) {
    auto spending = BalanceChangeOf<analytics::VirtualCurrencyConsumeInfo>(info);
    spending.SetItemName(info.ItemName);
    spending.SetItmeNum(info.ItemNum);
    spending.SetItemType(info.ItemType);
    NSDK::OnVirtualCurrencyConsume(spending);
}

void NarwenSdkAdapter::OnSelectProduct(const std::string& productId) {
    NSDK::onSelectProduct(productId);
}

void NarwenSdkAdapter::OnGameCreateOrderResult(const TextMap& createOrderResult) {
    const TextMap& order = createOrderResult;
    NSDK::onGameCreateOrderResult(order.at("productId"), order.at("state"), order.at("gameTradeNo"),
                                  order.at("code"), order.at("msg"));
}

void NarwenSdkAdapter::Pay(const PayInfo& payInfo) {
    NSDK::onQxGameZrPay(payInfo.GameTradeNo);
}

void NarwenSdkAdapter::OnPayFinish(const PayInfo& payInfo) {
    NSDK::OnPayFinish(PaymentOf(payInfo));
}

void NarwenSdkAdapter::OnPaySuccess(const PayInfo& payInfo) {
    NSDK::OnPaySuccess(PaymentOf(payInfo));
}

void NarwenSdkAdapter::OnPayFail(const PayInfo& payInfo) {
    NSDK::OnPayFail(PaymentOf(payInfo));
}

void NarwenSdkAdapter::OnPayCancel(const PayInfo& payInfo) {
    NSDK::OnPayCancel(PaymentOf(payInfo));
}

void NarwenSdkAdapter::OnQxPayFail(const PayInfo& payInfo) {
    NSDK::OnQxPayFail(PaymentOf(payInfo));
}

void NarwenSdkAdapter::OnQxPayOrderCancel(const PayInfo& payInfo) {
    NSDK::OnQxPayOrderCancel(PaymentOf(payInfo));
}

void NarwenSdkAdapter::OnQxPayOther(const PayInfo& payInfo) {
    NSDK::OnQxPayOther(PaymentOf(payInfo));
}

void NarwenSdkAdapter::OnQxPayProgress(const PayInfo& payInfo) {
    NSDK::OnQxPayProgress(PaymentOf(payInfo));
}

std::string NarwenSdkAdapter::GetPhoneInfoUid() const {
    return TextOrNone(m_PhoneInfo["moAccountId"]).value_or("");
}

void NarwenSdkAdapter::OnScanResultSuccess(const Options& phoneInfo) {
    NSDK::onScanResultSuccess(std::nullopt, KeepPhoneInfo(phoneInfo));
}

void NarwenSdkAdapter::OnScanResultFail(const std::string& msgCode, const std::string& msg,
                                        const Options& phoneInfo) {
    NSDK::onScanResultFail(msgCode, msg, KeepPhoneInfo(phoneInfo));
}

void NarwenSdkAdapter::OnClickDownloadLink(const Options& phoneInfo) {
    NSDK::onClickDownloadLink(KeepPhoneInfo(phoneInfo));
}

const Options& NarwenSdkAdapter::KeepPhoneInfo(const Options& phoneInfo) {
    if (!phoneInfo.IsNull()) {
        m_PhoneInfo = phoneInfo;
    }
    return m_PhoneInfo;
}

}  // namespace platform_sdk

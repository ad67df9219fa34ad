// How each operation of the client becomes a message. Names and spellings are the server's.

#include "analytics/log.h"
#include "analytics/narwen_sdk.h"

namespace analytics {

void NarwenSDK::SendWithRole(BaseInfo record) {
    const std::scoped_lock lock(mutex);
    if (currentRole) {
        record.AddAttributes(currentRole->Attributes());
    }
    Send(std::move(record));
}

void NarwenSDK::SendAs(std::string_view msgType, std::optional<BaseInfo> record) {
    if (record) {
        record->SetAttribute("msgType", msgType);
        SendWithRole(std::move(*record));
    }
}

// Who is playing

void NarwenSDK::OnDeviceConnect() {
    Send(DeviceConnectEvent());
}

void NarwenSDK::OnAccountLogin(const Text& accountId, const AttributeMap& ext) {
    if (!accountId) {
        return;
    }
    const std::scoped_lock lock(mutex);
    if (currentAccountId) {
        OnAccountLogout();
    }
    currentAccountId = accountId;

    AccountLoginEvent event;
    event.SetExt(ext);
    Send(std::move(event));
}

void NarwenSDK::OnAccountLogout() {
    const std::scoped_lock lock(mutex);
    currentRole.reset();
    currentAccountId.reset();
}

void NarwenSDK::AdoptAccountOf(const RoleInfo& role) {
    const std::scoped_lock lock(mutex);
    if (!IsEmpty(role.accountId())) {
        currentAccountId = role.accountId();
    }
}

void NarwenSDK::OnRoleLogin(std::optional<RoleInfo> role, const AttributeMap& ext) {
    if (!role) {
        return;
    }
    const std::scoped_lock lock(mutex);
    if (currentRole) {
        Log::Warn("Role[" + role->RoleId().value_or("") + "] has logined");
        return;
    }
    AdoptAccountOf(*role);
    currentRole = std::move(role);
    heartbeat.Start();

    RoleLoginEvent event;
    event.AddAttributes(currentRole->Attributes());
    event.SetExt(ext);
    Send(std::move(event));
}

void NarwenSDK::OnRoleLogout() {
    const std::scoped_lock lock(mutex);
    if (currentRole) {
        heartbeat.Stop();
        currentRole.reset();
    }
}

void NarwenSDK::OnRoleLevelUp(std::int32_t roleLevel, const AttributeMap& ext) {
    const std::scoped_lock lock(mutex);
    if (!currentRole) {
        return;
    }
    currentRole->SetRoleLevel(roleLevel);

    BaseEvent event("role.level");
    event.AddAttributes(currentRole->Attributes());
    event.SetExt(ext);
    Send(std::move(event));
}

void NarwenSDK::onRegister(std::optional<RoleInfo> roleInfo) {
    if (roleInfo) {
        CustomEvent event("qxRegister", "创建角色(买量注册)");
        event.AddAttributes(roleInfo->Attributes());
        AdoptAccountOf(*roleInfo);
        OnEvent(std::move(event));
    }
}

void NarwenSDK::OnResume() {
    heartbeat.ResumeBeating();
}

void NarwenSDK::OnPause() {
    heartbeat.PauseBeating();
}

// Missions

void NarwenSDK::OnMissionBegin(std::optional<MissionInfo> missionInfo) {
    if (!missionInfo || IsEmpty(missionInfo->MissionId())) {
        return;
    }
    const std::scoped_lock lock(mutex);
    const auto [timmer, isNew] = timmers.try_emplace(*missionInfo->MissionId(), clock);
    if (!isNew) {
        return;
    }
    timmer->second.begin();
    missionInfo->SetAttribute("msgType", "role.mission");
    missionInfo->SetAttribute("missionFlag", "enter");
    SendWithRole(std::move(*missionInfo));
}

void NarwenSDK::OnMissionSuccess(std::optional<MissionInfo> missionInfo) {
    EndMission(std::move(missionInfo), "success");
}

void NarwenSDK::OnMissionFail(std::optional<MissionInfo> missionInfo) {
    EndMission(std::move(missionInfo), "failed");
}

void NarwenSDK::EndMission(std::optional<MissionInfo> missionInfo, std::string_view missionFlag) {
    if (!missionInfo) {
        return;
    }
    const std::scoped_lock lock(mutex);
    auto timmer = timmers.extract(missionInfo->MissionId().value_or(""));
    if (!timmer) {
        return;
    }
    missionInfo->SetAttribute("msgType", "role.mission");
    missionInfo->SetAttribute("missionFlag", missionFlag);
    missionInfo->SetAttribute("missionDuration", timmer.mapped().end() / 1000);
    SendWithRole(std::move(*missionInfo));
}

// Currency, items and codes

void NarwenSDK::OnVirtualCurrencyGain(std::optional<VirtualCurrencyGainInfo> gainInfo) {
    SendAs("virtualcurrency.reward", std::move(gainInfo));
}

void NarwenSDK::OnVirtualCurrencyGainForPurchased(std::optional<VirtualCurrencyInfo> currencyInfo,
                                                  const Text& tradeNo) {
    if (currencyInfo && !IsEmpty(tradeNo)) {
        currencyInfo->SetAttribute("msgType", "virtualcurrency.purchase");
        currencyInfo->SetAttribute("gameTradeNo", tradeNo);
        SendWithRole(std::move(*currencyInfo));
    }
}

void NarwenSDK::OnVirtualCurrencyConsume(std::optional<VirtualCurrencyConsumeInfo> consumeInfo) {
    SendAs("virtualcurrency.consume", std::move(consumeInfo));
}

void NarwenSDK::OnItemGain(std::optional<ItemGainInfo> gainInfo) {
    SendAs("item.change", std::move(gainInfo));
}

void NarwenSDK::OnItemConsume(std::optional<ItemConsumeInfo> consumeInfo) {
    SendAs("item.change", std::move(consumeInfo));
}

void NarwenSDK::OnPrivateFunCodeUse(std::optional<FunCodeInfo> funCodeInfo) {
    UseFunCode(std::move(funCodeInfo), "private");
}

void NarwenSDK::OnPublicFunCodeUse(std::optional<FunCodeInfo> funCodeInfo) {
    UseFunCode(std::move(funCodeInfo), "public");
}

void NarwenSDK::UseFunCode(std::optional<FunCodeInfo> funCodeInfo, std::string_view scope) {
    if (funCodeInfo) {
        funCodeInfo->SetAttribute("msgType", "funcode.use");
        funCodeInfo->SetAttribute("funCodeScope", scope);
        SendWithRole(std::move(*funCodeInfo));
    }
}

// Custom events

void NarwenSDK::OnEvent(const Text& eventId, const Text& eventDesc) {
    if (!IsEmpty(eventId)) {
        OnEvent(CustomEvent(eventId, eventDesc));
    }
}

void NarwenSDK::OnEvent(std::optional<CustomEvent> customEvent) {
    if (customEvent) {
        SendWithRole(std::move(*customEvent));
    }
}

void NarwenSDK::OnGameLoadResource() {
    OnEvent("narwensdk.gameresource.load", "游戏加载资源");
}

void NarwenSDK::OnGameLoadConfig() {
    OnEvent("narwensdk.gameconfig.load", "游戏加载配置");
}

void NarwenSDK::OnOpenAnnouncement() {
    OnEvent("narwensdk.announcement.open", "游戏打开公告");
}

void NarwenSDK::OnCloseAnnouncement() {
    OnEvent("narwensdk.announcement.close", "游戏关闭公告");
}

void NarwenSDK::OnNewUserMission() {
    OnEvent("narwensdk.newusermission.finish", "新手任务结束");
}

// Scanned QR codes

void NarwenSDK::onScanResultSuccess(const Text& accountId, const AttributeMap& phoneInfo) {
    CustomEvent event("qxScanResultSuccess", "扫码授权成功");
    event.EventBody().Set("accountId", accountId.value_or(""));

    const std::scoped_lock lock(mutex);
    // It comes from a server, and anything but a map would make every later message fail.
    if (phoneInfo.IsObject()) {
        scanningPhone = phoneInfo;
    }
    OnEvent(std::move(event));
}

void NarwenSDK::onScanResultFail(const Text& msgCode, const Text& msg,
                                 const AttributeMap& phoneInfo) {
    CustomEvent event("qxScanResultFail", "扫码授权失败");
    event.EventBody().Set("msgCode", msgCode.value_or("")).Set("msg", msg.value_or(""));
    event.AddAttributes(phoneInfo);
    OnEvent(std::move(event));
}

void NarwenSDK::onClickDownloadLink(const AttributeMap& phoneInfo) {
    CustomEvent event("qxClickDownloadLink", "点击下载手机版链接");
    event.AddAttributes(phoneInfo);
    OnEvent(std::move(event));
}

// Payments

void NarwenSDK::onSelectProduct(const Text& productId) {
    CustomEvent event("qxSelectProduct", "选择商品");
    event.EventBody().Set("productId", productId.value_or(""));
    OnEvent(std::move(event));
}

void NarwenSDK::onGameCreateOrderResult(const Text& productId, const Text& state,
                                        const Text& gameTradeNo, const Text& nOrderCreateCode,
                                        const Text& szOrderCreateMsg) {
    CustomEvent event("qxGameCreateOrderResult", "选择商品后，游戏创建订单时上报");
    event.EventBody()
        .Set("productId", productId.value_or(""))
        .Set("gameTradeNo", gameTradeNo.value_or(""))
        .Set("nOrderCreateCode", nOrderCreateCode.value_or(""))
        .Set("szOrderCreateMsg", szOrderCreateMsg.value_or(""))
        .Set("state", state.value_or(""));
    OnEvent(std::move(event));
}

void NarwenSDK::onQxGameZrPay(const Text& gameTradeNo) {
    CustomEvent event("qxGameZrPay", "游戏调用泽瑞充值接口");
    event.EventBody().Set("gameTradeNo", gameTradeNo.value_or(""));
    OnEvent(std::move(event));
}

void NarwenSDK::OnPayFinish(std::optional<PayInfo> payInfo) {
    SendAs("role.recharge", std::move(payInfo));
}

void NarwenSDK::SendPayEvent(const Text& eventId, const Text& eventDesc,
                             const std::optional<PayInfo>& payInfo) {
    if (payInfo) {
        CustomEvent event(eventId, eventDesc);
        event.AddAttributes(payInfo->Attributes());
        OnEvent(std::move(event));
    }
}

void NarwenSDK::OnQxPayOrderCancel(std::optional<PayInfo> payInfo) {
    SendPayEvent("qxPayOrderCancel", "支付订单取消", payInfo);
}

void NarwenSDK::OnQxPayFail(std::optional<PayInfo> payInfo) {
    SendPayEvent("qxPayFail", "支付订单失败", payInfo);
}

void NarwenSDK::OnQxPayOther(std::optional<PayInfo> payInfo) {
    SendPayEvent("qxPayOther", "支付订单其他", payInfo);
}

void NarwenSDK::OnQxPayProgress(std::optional<PayInfo> payInfo) {
    SendPayEvent("qxPayProgress", "支付订单过程消息", payInfo);
}

void NarwenSDK::OnPaySuccess(std::optional<PayInfo> payInfo) {
    SendPayEvent("zr_pay/success", "支付/成功", payInfo);
}

void NarwenSDK::OnPayFail(std::optional<PayInfo> payInfo) {
    SendPayEvent("zr_pay/fail", "支付/失败", payInfo);
}

void NarwenSDK::OnPayCancel(std::optional<PayInfo> payInfo) {
    SendPayEvent("zr_pay/cancel", "支付/取消", payInfo);
}

}  // namespace analytics

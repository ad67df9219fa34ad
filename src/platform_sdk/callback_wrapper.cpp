#include "platform_sdk/callback_wrapper.h"

#include <stdexcept>
#include <utility>

#include "base/json_mapper.h"
#include "base/text.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_info.h"
#include "platform_sdk/channel_utils.h"
#include "platform_sdk/dictionary_utils.h"
#include "platform_sdk/error_code.h"
#include "platform_sdk/transforms_entity_utils.h"
#include "platform_sdk/zr_log.h"

namespace platform_sdk {
namespace {

using base::Json;

void LogMessage(const char* label, const OptionalText& text) {
    ZRLog::Info(label + text.value_or(""));
}

Json ReadObject(const OptionalText& text) {
    return Json::ParseObject(text.value_or(""));
}

bool IsEmpty(const OptionalText& text) {
    return !text || text->empty();
}

/// A result that must hold both "code" and "msg".
struct StrictResult {
    explicit StrictResult(const OptionalText& text)
        : json(ReadObject(text)), code(json.At("code").ToInt32()), msg(json.At("msg").IfString()) {}

    OptionalText ChannelCode() const { return ChannelUtils::Instance().GetChannelCode(json); }

    Json json;
    int code;
    OptionalText msg;
};

/// A failure that may leave out "code" or "msg".
struct LenientResult {
    explicit LenientResult(const OptionalText& text) {
        const Json json = ReadObject(text);
        if (DictionaryUtils::DictContainsKey(json, "code")) {
            code = json["code"].ToInt16();
        }
        if (DictionaryUtils::DictContainsKey(json, "msg")) {
            msg = json["msg"].ToText();
        }
    }

    int code = ErrorCode::OTHER_ERROR;
    std::string msg = ErrorCode::MSG_OTHER_ERROR;
};

PayResult ReadPayResult(const OptionalText& text) {
    return TransformsEntityUtils::Instance().TransJsonToPayResult(text.value_or(""));
}

/// The platform side sends these either bare or wrapped in an object.
OptionalText ReadQuestionnaireText(const OptionalText& text, const char* key) {
    return text && text->starts_with('{') ? ReadObject(text)[key].IfString() : text;
}

}  // namespace

REGISTER_COMPONENT(CallbackWrapper);

void CallbackWrapper::Describe(engine::TypeInfo<CallbackWrapper>& type) {
    type.Operation("OnInitSuccess", &CallbackWrapper::OnInitSuccess);
    type.Operation("OnInitFail", &CallbackWrapper::OnInitFail);
    type.Operation("OnLoginSuccess", &CallbackWrapper::OnLoginSuccess);
    type.Operation("OnLoginFail", &CallbackWrapper::OnLoginFail);
    type.Operation("OnLoginCancel", &CallbackWrapper::OnLoginCancel);
    type.Operation("OnLogoutSuccess", &CallbackWrapper::OnLogoutSuccess);
    type.Operation("OnLogoutFail", &CallbackWrapper::OnLogoutFail);
    type.Operation("OnPaySuccess", &CallbackWrapper::OnPaySuccess);
    type.Operation("OnPayFail", &CallbackWrapper::OnPayFail);
    type.Operation("OnPayCancel", &CallbackWrapper::OnPayCancel);
    type.Operation("OnPayOthers", &CallbackWrapper::OnPayOthers);
    type.Operation("OnPayProgress", &CallbackWrapper::OnPayProgress);
    type.Operation("OnExit", &CallbackWrapper::OnExit);
    type.Operation("OnNoChannelExit", &CallbackWrapper::OnNoChannelExit);
    type.Operation("OnExchangeGiftCodeSuccess", &CallbackWrapper::OnExchangeGiftCodeSuccess);
    type.Operation("OnExchangeGiftCodeFail", &CallbackWrapper::OnExchangeGiftCodeFail);
    type.Operation("OnSendBindCaptchaSuccess", &CallbackWrapper::OnSendBindCaptchaSuccess);
    type.Operation("OnSendBindCaptchaFail", &CallbackWrapper::OnSendBindCaptchaFail);
    type.Operation("OnBindMobileSuccess", &CallbackWrapper::OnBindMobileSuccess);
    type.Operation("OnBindMobileFail", &CallbackWrapper::OnBindMobileFail);
    type.Operation("OnShareSuccess", &CallbackWrapper::OnShareSuccess);
    type.Operation("OnShareFail", &CallbackWrapper::OnShareFail);
    type.Operation("OnZRGenericCallBack", &CallbackWrapper::OnZRGenericCallBack);
    type.Operation("OnDoFreshQuestionnaire", &CallbackWrapper::OnDoFreshQuestionnaire);
    type.Operation("OnDoFinishQuestionnaire", &CallbackWrapper::OnDoFinishQuestionnaire);
    type.Operation("OnGetBindInfoByUid", &CallbackWrapper::OnGetBindInfoByUid);
    type.Operation("OnGetBindInfoByMobile", &CallbackWrapper::OnGetBindInfoByMobile);
    type.Operation("OnRequestPermissionSuccess", &CallbackWrapper::OnRequestPermissionSuccess);
    type.Operation("OnRequestPermissionFail", &CallbackWrapper::OnRequestPermissionFail);
    type.Operation("OnAnnounceResult", &CallbackWrapper::OnAnnounceResult);
    type.Operation("OnProductsInfo", &CallbackWrapper::OnProductsInfo);
    type.Operation("OnAddMask", &CallbackWrapper::OnAddMask);
    type.Operation("OnRemoveMask", &CallbackWrapper::OnRemoveMask);
    type.Operation("OnHeadsetAvailable", &CallbackWrapper::OnHeadsetAvailable);
    type.Operation("OnGetAccountBehaviorSuccess", &CallbackWrapper::OnGetAccountBehaviorSuccess);
    type.Operation("OnGetAccountBehaviorFail", &CallbackWrapper::OnGetAccountBehaviorFail);
}

void CallbackWrapper::SetCallback(ICallback* callback) {
    if (!Instance()) {
        engine::Node& node = engine::The<engine::Scenes>().CreateNode(NodeName);
        node.AddComponent<CallbackWrapper>();
        node.MakePersistent();
    }
    Instance()->gameCallback = callback;
}

void CallbackWrapper::AddZRMethodCallback(const std::string& methodName,
                                          CallZRMethodCallback callback) {
    if (callback) {
        m_ZRMethodCallbackDict[methodName] = std::move(callback);
    }
}

ICallback& CallbackWrapper::Game() const {
    if (gameCallback == nullptr) {
        throw std::logic_error("the platform SDK was given no callback");
    }
    return *gameCallback;
}

void CallbackWrapper::OnInitSuccess(const OptionalText&) {
    ZRLog::Info("OnInitSuccess");
    Game().OnInitSuccess();
}

void CallbackWrapper::OnInitFail(const OptionalText& text) {
    LogMessage("onInitFail,initResult: ", text);
    const StrictResult result(text);
    Game().OnInitFail(result.code, result.msg, result.ChannelCode());
}

void CallbackWrapper::OnLoginSuccess(const OptionalText& text) {
    // The text is a credential, and so stays out of the log.
    ZRLog::Info("onLoginSuccess,authInfo: ");
    Game().OnLoginSuccess(text);
}

void CallbackWrapper::OnLoginFail(const OptionalText& text) {
    LogMessage("onLoginFail,loginResult: ", text);
    const StrictResult result(text);
    Game().OnLoginFail(result.code, result.msg, result.ChannelCode());
}

void CallbackWrapper::OnLoginCancel() {
    ZRLog::Info("onLoginCancel");
    Game().OnLoginCancel();
}

void CallbackWrapper::OnLogoutSuccess(const OptionalText&) {
    ZRLog::Info("OnLogoutSuccess ");
    Game().OnLogoutSuccess();
}

void CallbackWrapper::OnLogoutFail(const OptionalText& text) {
    LogMessage("OnLogoutFail,logoutResult: ", text);
    const StrictResult result(text);
    Game().OnLogoutFail(result.code, result.msg);
}

void CallbackWrapper::OnPaySuccess(const OptionalText& text) {
    LogMessage("onPaySuccess, payResult: ", text);
    Game().OnPaySuccess(ReadPayResult(text));
}

void CallbackWrapper::OnPayFail(const OptionalText& text) {
    LogMessage("onPayFail, payResult: ", text);
    Game().OnPayFail(ReadPayResult(text));
}

void CallbackWrapper::OnPayCancel(const OptionalText& text) {
    LogMessage("onPayCancel, payResult: ", text);
    Game().OnPayCancel(ReadPayResult(text));
}

void CallbackWrapper::OnPayOthers(const OptionalText& text) {
    LogMessage("onPayOthers, payResult: ", text);
    Game().OnPayOthers(ReadPayResult(text));
}

void CallbackWrapper::OnPayProgress(const OptionalText& text) {
    LogMessage("onPayProgress, payResult: ", text);
    Game().OnPayProgress(ReadPayResult(text));
}

void CallbackWrapper::OnExit(const OptionalText&) {
    ZRLog::Info("OnExit");
    Game().OnExit();
}

void CallbackWrapper::OnNoChannelExit(const OptionalText&) {
    ZRLog::Info("onNoChannelExit");
    Game().OnNoChannelExit();
}

void CallbackWrapper::OnExchangeGiftCodeSuccess(const OptionalText&) {
    ZRLog::Info("OnExchangeGiftCodeSuccess");
    Game().OnExchangeGiftCodeSuccess();
}

void CallbackWrapper::OnExchangeGiftCodeFail(const OptionalText& text) {
    LogMessage("OnExchangeGiftCodeFail,responseInfoStr: ", text);
    if (!IsEmpty(text)) {
        const LenientResult result(text);
        Game().OnExchangeGiftCodeFail(result.code, result.msg);
    }
}

void CallbackWrapper::OnSendBindCaptchaSuccess(const OptionalText&) {
    ZRLog::Info("OnSendCaptchaSuccess");
    Game().OnSendBindCaptchaSuccess();
}

void CallbackWrapper::OnSendBindCaptchaFail(const OptionalText& text) {
    LogMessage("OnSendCaptchaFail,responseInfoStr: ", text);
    if (!IsEmpty(text)) {
        const LenientResult result(text);
        Game().OnSendBindCaptchaFail(result.code, result.msg);
    }
}

void CallbackWrapper::OnBindMobileSuccess(const OptionalText&) {
    ZRLog::Info("OnBindMobileSuccess");
    Game().OnBindMobileSuccess();
}

void CallbackWrapper::OnBindMobileFail(const OptionalText& text) {
    LogMessage("OnBindMobileFail,responseInfoStr: ", text);
    if (!IsEmpty(text)) {
        const LenientResult result(text);
        Game().OnBindMobileFail(result.code, result.msg);
    }
}

void CallbackWrapper::OnShareSuccess(const OptionalText&) {
    ZRLog::Info("onShareSuccess");
    Game().OnShareSuccess();
}

void CallbackWrapper::OnShareFail(const OptionalText& text) {
    LogMessage("onShareFail,errorInfoStr:", text);
    Game().OnShareFail(text);
}

void CallbackWrapper::OnZRGenericCallBack(const OptionalText& text) {
    LogMessage("onZRGenericCallBack,responseInfoStr:", text);
    try {
        const Json json = ReadObject(text);
        const int code = json.At("code").ToInt32();
        const std::string result = json.At("result").ToText();
        const bool isNamed = json.Has("methodName");
        const std::string name = isNamed ? json["methodName"].ToText() : "";
        if (isNamed && m_ZRMethodCallbackDict.contains(name)) {
            // A copy, since the callback may make the next call and so replace itself.
            const CallZRMethodCallback callback = m_ZRMethodCallbackDict.at(name);
            callback(code, result);
        } else {
            Game().OnZRGenericCallBack(code, name, result);
        }
    } catch (const std::exception& error) {
        ZRLog::Warning("OnZRGenericCallBack fail", error);
    }
}

void CallbackWrapper::OnDoFreshQuestionnaire(const OptionalText& text) {
    LogMessage("OnDoFreshQuestionnaire,questionnaireName:", text);
    Game().OnDoFreshQuestionnaire(ReadQuestionnaireText(text, "questionnaireName"));
}

void CallbackWrapper::OnDoFinishQuestionnaire(const OptionalText& text) {
    LogMessage("OnDoFinishQuestionnaire,giftInfo:", text);
    Game().OnDoFinishQuestionnaire(ReadQuestionnaireText(text, "giftInfo"));
}

void CallbackWrapper::OnGetBindInfoByUid(const OptionalText& text) {
    LogMessage("onGetBindInfoByUid,responseInfoStr:", text);
    const StrictResult result(text);
    Game().OnGetBindInfoByUid(result.code, result.msg);
}

void CallbackWrapper::OnGetBindInfoByMobile(const OptionalText& text) {
    LogMessage("onGetBindInfoByMobile,responseInfoStr:", text);
    const StrictResult result(text);
    Game().OnGetBindInfoByMobile(result.code, result.msg);
}

void CallbackWrapper::OnRequestPermissionSuccess(const OptionalText& text) {
    LogMessage("OnRequestPermissionSuccess,permission = :", text);
    Game().OnRequestPermissionSuccess(text);
}

void CallbackWrapper::OnRequestPermissionFail(const OptionalText& text) {
    LogMessage("OnRequestPermissionFail,permissionResultJson: ", text);
    const Json json = ReadObject(text);
    Game().OnRequestPermissionFail(json.At("code").ToInt32(), json.At("permissionName").ToText());
}

void CallbackWrapper::OnAnnounceResult(const OptionalText& text) {
    LogMessage("OnAnnounceResult,announceResult: ", text);
    const StrictResult result(text);
    const std::string inner = result.json.At("jsonParams").IfString().value_or("");
    const Json params = Json::Parse(inner).value_or(Json());
    Game().OnAnnounceResult(result.code, result.msg, params.IsObject() ? params : Json());
}

void CallbackWrapper::OnProductsInfo(const OptionalText& text) {
    LogMessage("onProductsInfo,productsInfo: ", text);
    const auto data = base::ParseRecord<ProductInfosData>(text.value_or(""));
    Game().OnProductsInfo(data.code, data.msg, data.jsonParams);
}

void CallbackWrapper::OnAddMask() {
    Game().OnAddMask();
}

void CallbackWrapper::OnRemoveMask() {
    Game().OnRemoveMask();
}

void CallbackWrapper::OnHeadsetAvailable(const OptionalText& text) {
    const bool isAvailable = ReadObject(text).At("isAvailable").ToBool();
    LogMessage("OnHeadsetAvailable,isAvailable =  ", base::BoolText(isAvailable));
    Game().OnHeadsetAvailable(isAvailable);
}

void CallbackWrapper::OnGetAccountBehaviorSuccess(const OptionalText& text) {
    Game().OnGetAccountBehaviorSuccess(text);
}

void CallbackWrapper::OnGetAccountBehaviorFail(const OptionalText& text) {
    const LenientResult result(text);
    Game().OnGetAccountBehaviorFail(result.code, result.msg);
}

}  // namespace platform_sdk

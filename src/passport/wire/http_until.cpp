#include "passport/wire/http_until.h"

#include "base/clock.h"
#include "base/http.h"
#include "base/text.h"
#include "passport/user_account_db.h"
#include "passport/vt_config.h"
#include "passport/wire/md5_utils.h"
#include "passport/wire/request_params.h"
#include "platform_sdk/base64_utils.h"

namespace passport {
namespace {

using Pairs = std::initializer_list<std::pair<std::string, std::string>>;

constexpr const char* smsVersion = "v3";

std::string GetSign(std::string_view methodType, std::string_view text) {
    const std::string signedText =
        fmt::format("{}:{}:{}", text, methodType, VTConfig::Instance().appKey);
    return platform_sdk::Base64Utils::Instance().Encode(MD5Utils::Encrypt(signedText).value());
}

/// The common parameters, the request's own, and the signature over both.
RequestParams Signed(std::string_view methodType, Pairs own) {
    const VTConfig& config = VTConfig::Instance();
    RequestParams params;
    params.AddParam("appId", config.appId);
    params.AddParam("deviceId", VTConfig::GetDeviceId());
    params.AddParam("version", config.sdkVersion);
    params.AddParam("platform", "PC");
    for (const auto& [key, value] : own) {
        params.AddParam(key, value);
    }
    params.AddParam("sign", GetSign(methodType, params.GetString()));
    return params;
}

std::string SignedQuery(std::string_view methodType, Pairs own) {
    return Signed(methodType, own).GetQuery();
}

/// The service wants a password's Base64 fully escaped, unlike any other value.
std::string SignedQuery(std::string_view methodType, Pairs own, const std::string& passwordKey) {
    RequestParams params = Signed(methodType, own);
    params.EscapeFully(passwordKey);
    return params.GetQuery();
}

std::string TimeStamp() {
    return std::to_string(engine::The<base::Clock>().UnixSeconds());
}

/// The platform's user id is the passport's with the channel before it.
std::string WithoutChannel(std::string userId) {
    for (const char* prefix : {"pc_pelorin__", "pelorin__", "ios_pelorinApple__"}) {
        userId = base::ReplaceAll(userId, prefix, "");
    }
    return userId;
}

std::string OnlineStateBody(const std::string& onLineTag) {
    const std::string& uid = VantorelAccountData::Instance().uid;
    return Signed("gameLoginLogout", {{"uid", uid}, {"onLineTag", onLineTag}, {"ts", TimeStamp()}})
        .GetRequestPostBody();
}

}  // namespace

std::string HttpUntil::GetUrlString(const std::string& baseUrl, const std::string& allParams) {
    return platform_sdk::WithQuery(baseUrl, allParams);
}

std::string HttpUntil::GetResponseJson(const base::HttpResponse& response) {
    return base::SanitizeUtf8(base::WithoutByteOrderMark(response.body));
}

std::string HttpUntil::GetConfigParamstring() const {
    return SignedQuery("config", {});
}

std::string HttpUntil::GetLoginParamstring(const PassportLoginBean& bean) const {
    const Pairs own{{"passportId", bean.m_Account},
                    {"password2", bean.m_Password},
                    {"captcha", bean.m_Captcha}};
    return SignedQuery("login", own, "password2");
}

std::string HttpUntil::GetRv8LoginParamstring(const Rv8LoginBean& bean) const {
    return SignedQuery("rv8LoginByToken", {{"customParams", bean.m_CustomParams}});
}

std::string HttpUntil::GetUpdateCaptchaParamstring(const std::string& passportId) const {
    return SignedQuery(
        "updateCaptcha",
        {{"passportId", passportId}, {"width", "0"}, {"height", "0"}, {"ts", TimeStamp()}});
}

std::string HttpUntil::GetSendSmsCaptureParamstring(const std::string& passportId,
                                                    const std::string& type) const {
    return SignedQuery(
        "loginCaptcha",
        {{"passportId", passportId}, {"smsVersion", smsVersion}, {"sendPhoneType", type}});
}

std::string HttpUntil::GetSmsLoginParamstring(const std::string& passportId,
                                              const std::string& captcha,
                                              const std::string& type) const {
    return SignedQuery("loginBySms", {{"passportId", passportId},
                                      {"captcha", captcha},
                                      {"smsVersion", smsVersion},
                                      {"sendPhoneType", type}});
}

std::string HttpUntil::GetAutoLoginParamstring(const std::string& token) const {
    return SignedQuery("loginByToken", {{"token", token}});
}

std::string HttpUntil::GetTovTokenLoginParamString(const std::string& token) const {
    return SignedQuery("loginByTovToken", {{"tovToken", token}});
}

std::string HttpUntil::GetVerifyCardIDParamstring(const VerityNameBean& bean) const {
    return SignedQuery(
        "verifyCardId",
        {{"cardId", bean.m_CardID}, {"name", bean.m_Name}, {"passportId", bean.m_PassportID}});
}

std::string HttpUntil::GetPlaterStateParamstring() const {
    return SignedQuery("playerRefresh",
                       {{"token", VantorelAccountData::Instance().token}, {"ts", TimeStamp()}});
}

std::string HttpUntil::GetCaptchaParamstring(const GetCaptchaBean& bean) const {
    const std::string countryCode = bean.m_Phone.empty() ? "" : bean.m_PhoneCountryCode;
    return SignedQuery("sendSmsCaptcha", {{"passportId", bean.m_PassportId},
                                          {"phone", bean.m_Phone},
                                          {"phoneCountryCode", countryCode}});
}

std::string HttpUntil::GetBindPhoneParamstring(const BindPhoneBean& bean) const {
    // The player may have taken the current account off the saved ones.
    const VantorelAccountData account = UserAccountDB::Instance()
                                            .GetAccountData(bean.passportId)
                                            .value_or(VantorelAccountData::Instance());
    return SignedQuery("bindPhone", {{"captcha", bean.captcha},
                                     {"passportId", bean.passportId},
                                     {"token", bean.token},
                                     {"phone", bean.phone},
                                     {"uid", account.uid}});
}

std::string HttpUntil::GetIsExitPassportCallParamstring(const std::string& passportId) const {
    return SignedQuery("passport", {{"passportId", passportId}});
}

std::string HttpUntil::GetForgotPasswordParamstring(const ForgotPasswordBean& bean) const {
    return SignedQuery("forgotPassword", {{"passportId", bean.m_Passport}});
}

std::string HttpUntil::GetChangePasswordParamstring(const ChangePasswordBean& bean) const {
    const Pairs own{{"captcha", bean.m_Captcha},
                    {"email", bean.m_Email},
                    {"newPassword2", bean.m_NewPassword},
                    {"passportId", bean.m_PassportId},
                    {"phone", bean.m_Phone}};
    return SignedQuery("changePassword", own, "newPassword2");
}

std::string HttpUntil::GetCreateQrCodeParamstring(const OrderBean& order,
                                                  const std::string& confirmPayType) const {
    return SignedQuery("createQrCode", {{"amount", order.Amount},
                                        {"channelId", order.ChannelId},
                                        {"format", order.Format},
                                        {"height", order.Height},
                                        {"passportId", WithoutChannel(order.PassportId)},
                                        {"price", order.Price},
                                        {"priceTitle", order.ProductTitle},
                                        {"productDec", order.ProductDec},
                                        {"productId", order.ProductId},
                                        {"productName", order.ProductName},
                                        {"width", order.Width},
                                        {"serverId", order.ServerId},
                                        {"roleId", order.RoleId},
                                        {"roleName", order.RoleName},
                                        {"ext", order.Ext},
                                        {"confirmPayType", confirmPayType}});
}

std::string HttpUntil::GetGameLoginParamstring() const {
    return OnlineStateBody("1");
}

std::string HttpUntil::GetGameLogoutParamstring() const {
    return OnlineStateBody("0");
}

}  // namespace passport

#include "local_service/api/protocol.h"

#include "base/crypto.h"
#include "base/encoding.h"
#include "base/log.h"
#include "base/text.h"
#include "base/url.h"

namespace local_service {
namespace {

using base::Json;

/// "a=1&b=2": all parameters but the signature, in the order of their keys.
std::string SignedText(const Request& request) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : request.params) {
        if (key != "sign") {
            pairs.push_back(key + "=" + value);
        }
    }
    return base::Join(pairs, "&");
}

void CheckSignature(const Request& request, std::string_view expected) {
    if (request.Param("sign") != expected) {
        base::LogWarning("The local service refused a wrong signature at {}",
                         base::EscapeUrl(request.path));
        throw Refusal{Fault::Signature, "签名错误"};
    }
}

void CheckPassportSignature(const State& state, const Request& request, std::string_view method) {
    const std::string& key = request.Param("appId").ends_with("_ios")
                                 ? state.deployment.iosPassportAppKey
                                 : state.deployment.passportAppKey;
    const std::string digest = base::Md5(fmt::format("{}:{}:{}", SignedText(request), method, key));
    CheckSignature(request, base::ToBase64(base::ToHex(digest)));
}

Reply Envelope(int code, CodeAs form, std::string_view message, const Json& members) {
    Json answer = Json::Object(
        {{"code", form == CodeAs::Text ? Json(NumberText(code)) : Json(code)}, {"msg", message}});
    for (const auto& [key, value] : members.AsObject()) {
        answer.Set(key, value);
    }
    return {.body = answer.Dump()};
}

Reply Attempt(int successCode, CodeAs form, const std::function<Json()>& work) {
    try {
        return Envelope(successCode, form, "success", work());
    } catch (const Refusal& refusal) {
        return Envelope(static_cast<int>(refusal.fault), form, refusal.message, refusal.members);
    }
}

}  // namespace

Router::Endpoint Platform(Operation operation, CodeAs form) {
    return [=](State& state, const Request& request) {
        return Attempt(0, form, [&] {
            CheckPlatformSignature(state, request);
            return Json::Object({{"data", operation(state, request)}});
        });
    };
}

Router::Endpoint UnsignedPlatform(Operation operation) {
    return [=](State& state, const Request& request) {
        return Attempt(0, CodeAs::Number, [&] {
            return Json::Object({{"data", operation(state, request)}});
        });
    };
}

Router::Endpoint Passport(std::string method, Operation operation) {
    return [=](State& state, const Request& request) {
        return Attempt(1, CodeAs::Number, [&] {
            CheckPassportSignature(state, request, method);
            return operation(state, request);
        });
    };
}

void CheckPlatformSignature(const State& state, const Request& request) {
    CheckSignature(request,
                   base::ToHex(base::HmacSha1(state.deployment.appKey, SignedText(request))));
}

std::string Required(const Request& request, std::string_view key) {
    std::string value = request.Param(key);
    if (value.empty()) {
        throw Refusal{Fault::Parameter, fmt::format("缺少参数 {}", key)};
    }
    return value;
}

Account NamedAccount(const State& state, const Request& request) {
    const std::optional<Account> account = state.accounts.Find(request.Param("passportId"));
    if (!account) {
        throw Refusal{Fault::NoAccount, "账号不存在"};
    }
    return *account;
}

Account TokenOwner(const State& state, std::string_view token) {
    const std::optional<Account> account = state.accounts.FindByToken(token);
    if (!account) {
        throw Refusal{Fault::Token, "登录已失效，请重新登录"};
    }
    return *account;
}

void RedeemCode(State& state, const Request& request, CodePurpose purpose, const Account& account,
                const std::string& sentTo) {
    if (!state.codes.Redeem(purpose, account.passportId, {sentTo, request.Param("captcha")})) {
        throw Refusal{Fault::Code, "验证码错误或已过期"};
    }
}

Json LoginAnswer(State& state, const Account& account, const std::string& token) {
    Json answer = Json::Object({
        {"passportId", account.passportId},
        {"uid", account.uid},
        {"token", token},
        {"hasBindedPhone", !account.boundPhone.empty()},
        {"hasBindedEmail", !account.email.empty()},
        {"needVerifyIdCard", account.certification == Certification::Unverified},
        {"forcedVerifyIdCard", account.forcedVerifyIdCard},
        {"certification", NumberText(account.certification)},
        {"fuzzyMobile", Masked(account.boundPhone)},
        {"leftSeconds", account.leftSeconds},
        {"idNumber", account.idNumber},
    });
    if (account.needsFaceCheck) {
        const std::string ticket = RandomText(24);
        state.faceCheckTickets[account.passportId] = ticket;
        answer.Set("faceDetectUrl", state.url + "/face-check?ticket=" + ticket);
    }
    return answer;
}

}  // namespace local_service

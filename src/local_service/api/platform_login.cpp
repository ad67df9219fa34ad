// The platform's authentication, QR-code login and activity servers.

#include "base/encoding.h"
#include "local_service/api/protocol.h"

namespace local_service {
namespace {

using base::Json;

constexpr std::string_view GiftCode = "WELCOME";

Reply IsAlive(State&, const Request&) {
    return {.body = "true"};
}

Json GameConfig(State& state, const Request&) {
    return Json::Object({{"agreementUpdateTime", "0"},
                         {"appName", "Emberline"},
                         {"appDownLoadUrl", state.deployment.portalUrl},
                         {"loginType", Json::Array({"qrCode", "channel"})}});
}

Json AccountData(const Account& account) {
    return Json::Object({{"channelId", account.channelId},
                         {"uid", account.uid},
                         {"passportId", account.passportId},
                         {"bindPhone", Masked(account.boundPhone)},
                         {"certification", NumberText(account.certification)},
                         {"idNumber", account.idNumber},
                         {"leftSeconds", std::to_string(account.leftSeconds)}});
}

Json NewLoginCode(State& state, const Request&) {
    return Json::Object({{"qrcode", state.phone.NewCode(Phone::Purpose::Login)}});
}

Json LoginCodeStatus(State& state, const Request& request) {
    const std::string code = Required(request, "qrcode");
    const ScanStatus status = state.phone.Poll(Phone::Purpose::Login, code);
    const Account account = state.accounts.Get(state.phone.passportId);
    Json data;
    if (status == ScanStatus::Scanned) {
        data.Set("customInfo", Json::Object({{"moAccountId", account.uid}}).Dump());
    } else if (status == ScanStatus::Confirmed) {
        data = AccountData(account).Set("token", state.accounts.IssueToken(account.passportId));
        // A code logs in once.
        state.phone.Find(code)->status = ScanStatus::Expired;
    }
    return data.Set("status", NumberText(status));
}

Json WithdrawCode(State& state, const Request& request) {
    if (Phone::Code* code = state.phone.Find(request.Param("qrcode"))) {
        code->status = ScanStatus::Withdrawn;
    }
    return Json::Object();
}

Json LoginByToken(State& state, const Request& request) {
    return AccountData(TokenOwner(state, request.Param("token")));
}

/// The auth info is a signed request of its own, wrapped in JSON and Base64.
Request ReadAuthInfo(const Request& request) {
    const std::string text = base::FromBase64(Required(request, "authInfo")).value_or("");
    return {.path = request.path, .params = ReadJsonFields(text)};
}

Json VerifySession(State& state, const Request& request) {
    const Request authInfo = ReadAuthInfo(request);
    CheckPlatformSignature(state, authInfo);
    const Account account = TokenOwner(state, authInfo.Param("authToken"));
    if (account.uid != authInfo.Param("uid")) {
        throw Refusal{Fault::Token, "登录信息与账号不符"};
    }
    Json data = Json::Object({{"uid", account.uid},
                              {"userState", static_cast<int>(account.certification)},
                              {"certification", static_cast<int>(account.certification)},
                              {"leftSeconds", account.leftSeconds}});
    if (account.certification == Certification::Minor && account.leftSeconds <= 0) {
        throw Refusal{Fault::NoPlayTime, "游戏时间已用完", Json::Object({{"data", data}})};
    }
    return data;
}

Json AccountBehavior(State&, const Request& request) {
    return Json::Object({{"uid", Required(request, "uid")}, {"behaviors", Json::Array()}}).Dump();
}

Json ExchangeGift(State& state, const Request& request) {
    if (request.Param("giftCode") != GiftCode) {
        throw Refusal{Fault::Gift, "礼包码无效"};
    }
    const std::string role = request.Param("roleId");
    if (std::ranges::count(state.giftedRoles, role) > 0) {
        throw Refusal{Fault::Gift, "礼包码已使用"};
    }
    state.giftedRoles.Add(role);
    return Json::Object();
}

}  // namespace

void AddPlatformLogin(Router& router) {
    router.Get("/isAlive", IsAlive);
    router.Post("/getGameConfig", Platform(GameConfig));
    router.Get("/account/qrcode/gen", Platform(NewLoginCode, CodeAs::Text));
    router.Get("/account/qrcode/status", Platform(LoginCodeStatus, CodeAs::Text));
    router.Get("/qrcode/invalid", Platform(WithdrawCode, CodeAs::Text));
    router.Get("/account/qrcode/loginByToken", Platform(LoginByToken));
    router.Get("/account/verify-session", UnsignedPlatform(VerifySession));
    router.Get("/account/behavior/request", Platform(AccountBehavior));
    router.Post("/push/gift/exchange", Platform(ExchangeGift));
}

}  // namespace local_service

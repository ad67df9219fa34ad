// The passport's configuration, and its logins by SMS and by token.

#include "local_service/api/protocol.h"

namespace local_service {
namespace {

using base::Json;

constexpr const char* OwnPhone = "CURRENT-ACCOUNT";
constexpr const char* BoundPhone = "BIND-PHONE";

Json Config(State& state, const Request&) {
    const Json config = Json::Object({
        {"publickey", state.passwordKey.PublicKey()},
        {"cancelAccountUrl", state.url + "/cancel-account"},
        {"loginType", Json::Array({"mobileQrCode", "mobileSms", "accountPassword"})},
        {"payType", Json::Array({"wxQrCode", "aliQrCode", "mobileQrCode"})},
    });
    return Json::Object({{"config", config}});
}

/// An unknown phone number stands for a new account, which is saved once its code comes back. The
/// phone that made it is the one it is bound to.
Account AccountOrNewcomer(const State& state, const Request& request) {
    const std::string name = request.Param("passportId");
    if (IsPhoneNumber(name) && !state.accounts.Find(name)) {
        return {.passportId = name,
                .phone = name,
                .boundPhone = name,
                .certification = Certification::Unverified};
    }
    return NamedAccount(state, request);
}

Json PhoneChoice(const std::string& phone, const char* type) {
    return Json::Object({{"fuzzyMobile", Masked(phone)}, {"type", type}});
}

std::string ChosenPhone(const Account& account, const Request& request) {
    const std::string type = request.Param("sendPhoneType");
    const bool hasTwo = !account.phone.empty() && !account.boundPhone.empty() &&
                        account.phone != account.boundPhone;
    if (hasTwo && type.empty()) {
        const Json list = Json::Array(
            {PhoneChoice(account.phone, OwnPhone), PhoneChoice(account.boundPhone, BoundPhone)});
        throw Refusal{Fault::SeveralPhones, "请选择接收验证码的手机号",
                      Json::Object({{"fuzzyMobileList", list}})};
    }
    const std::string& phone =
        type == BoundPhone || account.phone.empty() ? account.boundPhone : account.phone;
    if (phone.empty()) {
        throw Refusal{Fault::Parameter, "该账号未绑定手机号"};
    }
    return phone;
}

Json SendLoginCode(State& state, const Request& request) {
    const Account account = AccountOrNewcomer(state, request);
    const std::string phone = ChosenPhone(account, request);
    state.codes.Send(CodePurpose::Login, account.passportId, phone);
    return Json::Object({{"fuzzyMobile", Masked(phone)}});
}

Json LoginBySms(State& state, const Request& request) {
    Account account = AccountOrNewcomer(state, request);
    RedeemCode(state, request, CodePurpose::Login, account, ChosenPhone(account, request));
    if (account.uid.empty()) {
        account = state.accounts.Save(account);
    }
    return LoginAnswer(state, account, state.accounts.IssueToken(account.passportId));
}

Json LoginByToken(State& state, const Request& request) {
    const std::string token = request.Param("token");
    return LoginAnswer(state, TokenOwner(state, token), token);
}

/// A launcher's or a sibling game's token buys one of the game's own.
Json TradeToken(State& state, std::string_view token) {
    const Account account = TokenOwner(state, token);
    return LoginAnswer(state, account, state.accounts.IssueToken(account.passportId));
}

Json LoginByLauncher(State& state, const Request& request) {
    return TradeToken(state, request.Param("tovToken"));
}

Json LoginBySiblingGame(State& state, const Request& request) {
    return TradeToken(state, request.Param("customParams"));
}

Json NotePresence(State&, const Request& request) {
    Required(request, "onLineTag");
    return Json::Object();
}

}  // namespace

void AddPassportLogin(Router& router) {
    router.Get("/v3/config", Passport("config", Config));
    router.Get("/v3/loginCaptcha", Passport("loginCaptcha", SendLoginCode));
    router.Get("/v3/loginBySms", Passport("loginBySms", LoginBySms));
    router.Get("/v3/loginByToken", Passport("loginByToken", LoginByToken));
    router.Get("/v3/loginByTovToken", Passport("loginByTovToken", LoginByLauncher));
    router.Get("/v3/rv8LoginByToken", Passport("rv8LoginByToken", LoginBySiblingGame));
    router.Post("/v3/gameLoginLogout", Passport("gameLoginLogout", NotePresence));
}

}  // namespace local_service

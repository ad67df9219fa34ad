// Real-name verification, the face check, and binding a phone.

#include "base/text.h"
#include "local_service/api/protocol.h"

namespace local_service {
namespace {

using base::Json;

constexpr size_t IdNumberLength = 18;
constexpr int AdultAge = 18;
constexpr int MinorsPlaySeconds = 3600;

/// The date that stands as yyyyMMdd after the first six digits of an identity-card number.
std::optional<std::chrono::year_month_day> BirthDate(std::string_view idNumber) {
    // The last character is a check digit, which may be an X.
    if (idNumber.size() != IdNumberLength ||
        idNumber.find_first_not_of(Digits) < IdNumberLength - 1) {
        return std::nullopt;
    }
    const auto number = [&](size_t start, size_t length) {
        return *base::ParseInt(idNumber.substr(start, length));
    };
    const auto date = std::chrono::year(number(6, 4)) / number(10, 2) / number(12, 2);
    return date.ok() ? std::optional(date) : std::nullopt;
}

Json PlayerState(const Account& account) {
    return Json::Object({{"certification", NumberText(account.certification)},
                         {"leftSeconds", std::to_string(account.leftSeconds)},
                         {"idNumber", account.idNumber}});
}

Json VerifyIdentity(State& state, const Request& request) {
    Account account = NamedAccount(state, request);
    const std::string idNumber = request.Param("cardId");
    const auto birth = BirthDate(idNumber);
    const std::chrono::year_month_day today =
        std::chrono::floor<std::chrono::days>(state.clock.Now());
    if (!birth || *birth > today || base::Trim(request.Param("name")).empty()) {
        throw Refusal{Fault::Identity, "姓名或身份证号码有误"};
    }
    const bool adult = *birth + std::chrono::years(AdultAge) <= today;
    account.certification = adult ? Certification::Adult : Certification::Minor;
    account.leftSeconds = adult ? 0 : MinorsPlaySeconds;
    account.idNumber = Masked(idNumber);
    return PlayerState(state.accounts.Save(account));
}

Json RefreshPlayerState(State& state, const Request& request) {
    const Account account = TokenOwner(state, request.Param("token"));
    if (account.needsFaceCheck) {
        throw Refusal{Fault::FaceCheck, "人脸识别尚未完成"};
    }
    return PlayerState(account);
}

Reply FaceCheckPage(State& state, const Request& request) {
    for (const auto& [passportId, ticket] : state.faceCheckTickets) {
        if (ticket == request.Param("ticket")) {
            state.accounts.PassFaceCheck(passportId);
            return Page("Face check", "Passed, with no camera needed. Go back to the game.");
        }
    }
    return Page("Face check", "This link is no longer valid. Log in again to get a new one.");
}

std::string PhoneToBind(const State& state, const Request& request, const Account& account) {
    const std::string phone = request.Param("phone");
    if (!IsPhoneNumber(phone)) {
        throw Refusal{Fault::Parameter, "请输入正确的手机号"};
    }
    const std::optional<Account> owner = state.accounts.Find(phone);
    if (owner && owner->passportId != account.passportId) {
        throw Refusal{Fault::Taken, "该手机号已被其他账号使用"};
    }
    return phone;
}

Json SendBindCode(State& state, const Request& request) {
    const Account account = NamedAccount(state, request);
    state.codes.Send(CodePurpose::BindPhone, account.passportId,
                     PhoneToBind(state, request, account));
    return Json::Object();
}

Json BindPhone(State& state, const Request& request) {
    Account account = TokenOwner(state, request.Param("token"));
    if (account.passportId != request.Param("passportId") || account.uid != request.Param("uid")) {
        throw Refusal{Fault::Token, "登录信息与账号不符"};
    }
    account.boundPhone = PhoneToBind(state, request, account);
    RedeemCode(state, request, CodePurpose::BindPhone, account, account.boundPhone);
    state.accounts.Save(account);
    return Json::Object({{"fuzzyMobile", Masked(account.boundPhone)}});
}

}  // namespace

void AddPassportAccount(Router& router) {
    router.Get("/v3/verifyCardId", Passport("verifyCardId", VerifyIdentity));
    router.Get("/v3/player/refresh", Passport("playerRefresh", RefreshPlayerState));
    router.Get("/face-check", FaceCheckPage);
    router.Get("/v3/sendSmsCaptcha", Passport("sendSmsCaptcha", SendBindCode));
    router.Get("/v3/bindPhone", Passport("bindPhone", BindPhone));
}

}  // namespace local_service

// Login by password, its image captcha, and the reset of a forgotten password.

#include "base/encoding.h"
#include "base/text.h"
#include "local_service/api/protocol.h"
#include "local_service/pictures.h"

namespace local_service {
namespace {

using base::Json;

constexpr int WrongPasswordsBeforeCaptcha = 3;

/// Replaces the account's captcha, and gives the member that carries the picture.
Json NewCaptcha(State& state, const Account& account) {
    const Captcha& captcha = state.captchas.Add({account.passportId, RandomText(4, Digits)});
    return Json::Object({{"captchaBase64", base::ToBase64(CaptchaPicture(captcha.digits))}});
}

void CheckCaptcha(State& state, const Account& account, const std::string& given) {
    if (given.empty()) {
        throw Refusal{Fault::CaptchaNeeded, "请输入图形验证码", NewCaptcha(state, account)};
    }
    Captcha* latest = state.captchas.Find(
        [&](const Captcha& captcha) { return captcha.passportId == account.passportId; });
    if (latest == nullptr || std::exchange(latest->used, true) || latest->digits != given) {
        throw Refusal{Fault::CaptchaWrong, "图形验证码错误", NewCaptcha(state, account)};
    }
}

std::string Decrypted(State& state, const Request& request, std::string_view key) {
    const std::optional<std::string> password = state.passwordKey.Decrypt(Required(request, key));
    if (!password) {
        throw Refusal{Fault::Parameter, "密码无法解密"};
    }
    return *password;
}

Json LoginByPassword(State& state, const Request& request) {
    const Account account = NamedAccount(state, request);
    int& wrongPasswords = state.wrongPasswords[account.passportId];
    const bool guarded = account.needsCaptcha || wrongPasswords >= WrongPasswordsBeforeCaptcha;
    if (guarded) {
        CheckCaptcha(state, account, request.Param("captcha"));
    }
    if (!state.accounts.HasPassword(account.passportId, Decrypted(state, request, "password2"))) {
        ++wrongPasswords;
        throw Refusal{Fault::Password, "账号或密码错误",
                      guarded ? NewCaptcha(state, account) : Json::Object()};
    }
    wrongPasswords = 0;
    return LoginAnswer(state, account, state.accounts.IssueToken(account.passportId));
}

Json UpdateCaptcha(State& state, const Request& request) {
    return NewCaptcha(state, NamedAccount(state, request));
}

Json CheckAccount(State& state, const Request& request) {
    return Json::Object({{"passportId", NamedAccount(state, request).passportId}});
}

std::string MaskedEmail(const std::string& email) {
    return email.substr(0, 1) + "***" + email.substr(std::min(email.find('@'), email.size()));
}

Json SendResetCode(State& state, const Request& request) {
    const Account account = NamedAccount(state, request);
    const std::string& phone = account.boundPhone.empty() ? account.phone : account.boundPhone;
    if (!phone.empty()) {
        state.codes.Send(CodePurpose::ResetPassword, account.passportId, phone);
        return Json::Object({{"phone", phone}, {"phoneDisplay", Masked(phone)}});
    }
    if (!account.email.empty()) {
        state.codes.Send(CodePurpose::ResetPassword, account.passportId, account.email);
        return Json::Object(
            {{"email", account.email}, {"emailDisplay", MaskedEmail(account.email)}});
    }
    throw Refusal{Fault::Parameter, "该账号未绑定手机号或邮箱"};
}

/// Stricter than the client's own rule, which lets a password of digits alone through.
bool IsStrongEnough(std::string_view password) {
    const size_t length = base::Utf16Length(password);
    return length >= 8 && length <= 32 && password.find_first_not_of(Digits) != password.npos;
}

Json ChangePassword(State& state, const Request& request) {
    const Account account = NamedAccount(state, request);
    const std::string password = Decrypted(state, request, "newPassword2");
    // Judged first, so that a weak password does not use the code up.
    if (!IsStrongEnough(password)) {
        throw Refusal{Fault::WeakPassword, "密码须为8-32个字符，且不能是纯数字"};
    }
    const std::string phone = request.Param("phone");
    RedeemCode(state, request, CodePurpose::ResetPassword, account,
               phone.empty() ? request.Param("email") : phone);

    state.accounts.SetPassword(account.passportId, password);
    state.accounts.RevokeTokens(account.passportId);
    state.wrongPasswords.erase(account.passportId);
    return LoginAnswer(state, account, state.accounts.IssueToken(account.passportId));
}

}  // namespace

void AddPassportPassword(Router& router) {
    router.Get("/v3/login", Passport("login", LoginByPassword));
    router.Get("/v3/updateCaptcha", Passport("updateCaptcha", UpdateCaptcha));
    router.Get("/v3/passport", Passport("passport", CheckAccount));
    router.Get("/v3/forgotPassword", Passport("forgotPassword", SendResetCode));
    router.Get("/v3/changePassword", Passport("changePassword", ChangePassword));
}

}  // namespace local_service

#pragma once

#include "local_service/api/router.h"

// The two dialects of the signed endpoints. An operation sees only requests whose signature is
// right, and returns what its answer adds to "code" and "msg".

namespace local_service {

/// The "code" of a refusal. Clients act on those from 251 on, and show the message of any other.
enum class Fault {
    Signature = 101,
    Parameter = 102,
    Token = 103,
    NoAccount = 201,
    Password = 202,
    Code = 203,
    Taken = 204,
    Identity = 205,
    FaceCheck = 206,
    NoOrder = 207,
    Gift = 208,
    CaptchaNeeded = 251,
    CaptchaWrong = 252,
    SeveralPhones = 605,
    WeakPassword = 731,
    SandboxOrder = 823,
    NoPlayTime = -7,
};

/// Thrown by an operation. The message is in the language of the windows that show it.
struct Refusal {
    Fault fault;
    std::string message;
    base::Json members = base::Json::Object();
};

using Operation = base::Json (*)(State& state, const Request& request);

/// Some of the platform's endpoints write their "code" as a text, and their clients insist on it.
enum class CodeAs { Number, Text };

/// Signed with HMAC-SHA1. Success is 0, and the operation's result becomes "data".
Router::Endpoint Platform(Operation operation, CodeAs form = CodeAs::Number);
/// The same for a request that carries no signature.
Router::Endpoint UnsignedPlatform(Operation operation);
/// Signed with MD5 over the method's name. Success is 1.
Router::Endpoint Passport(std::string method, Operation operation);

// What operations share. All throw a Refusal when they cannot deliver.

void CheckPlatformSignature(const State& state, const Request& request);
std::string Required(const Request& request, std::string_view key);
/// The account that the parameter "passportId" names.
Account NamedAccount(const State& state, const Request& request);
Account TokenOwner(const State& state, std::string_view token);
/// Uses up the code in the parameter "captcha", which must have gone to `sentTo`.
void RedeemCode(State& state, const Request& request, CodePurpose purpose, const Account& account,
                const std::string& sentTo);
/// The passport's answer to every kind of login.
base::Json LoginAnswer(State& state, const Account& account, const std::string& token);

/// An enum's number as a text, which is how the services write most of them.
std::string NumberText(auto value) {
    return std::to_string(static_cast<int>(value));
}

}  // namespace local_service

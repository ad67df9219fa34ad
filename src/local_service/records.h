#pragma once

#include <string>

namespace local_service {

/// The real-name state, numbered as on the wire.
enum class Certification { Unverified = 0, Minor = 1, Adult = 2 };

/// What the service knows about a player, secrets apart.
struct Account {
    std::string passportId;
    std::string uid;  // given by the service when left empty
    /// With both phones, a login by SMS asks which of them gets the code.
    std::string phone;
    std::string boundPhone;
    std::string email;  // gets the reset code of an account without a phone
    Certification certification = Certification::Adult;
    int leftSeconds = 0;  // a minor's play time
    bool forcedVerifyIdCard = true;
    bool needsFaceCheck = false;
    bool needsCaptcha = false;
    std::string idNumber;  // masked
    std::string channelId = "pelorin";

    static void JsonFields(auto& self, auto field) {
        field("passportId", self.passportId);
        field("uid", self.uid);
        field("phone", self.phone);
        field("boundPhone", self.boundPhone);
        field("email", self.email);
        field("certification", self.certification);
        field("leftSeconds", self.leftSeconds);
        field("forcedVerifyIdCard", self.forcedVerifyIdCard);
        field("needsFaceCheck", self.needsFaceCheck);
        field("needsCaptcha", self.needsCaptcha);
        field("idNumber", self.idNumber);
        field("channelId", self.channelId);
    }
};

/// The adult whom the phone logs in unless told otherwise. The account always exists.
inline constexpr const char* LocalPlayer = "player";

/// What a phone has done with a login or pay code, numbered as on the wire.
enum class ScanStatus {
    Waiting = 0,
    Scanned = 1,
    Confirmed = 2,
    Expired = 11,
    Failed = 12,
    Withdrawn = 13,
};

/// A six-digit code that went to a phone or an e-mail address.
struct SentCode {
    std::string to;
    std::string code;
};

struct Order {
    std::string tradeNo;
    std::string gameTradeNo;
    int cents = 0;
    bool paid = false;
};

}  // namespace local_service

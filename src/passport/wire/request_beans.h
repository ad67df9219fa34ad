#pragma once

// What the windows fill in for a request. An empty text is not sent, and a password is the Base64
// text that RsaUtils makes of it.

#include <string>

namespace passport {

struct PassportLoginBean {
    std::string m_Account;
    std::string m_Password;
    std::string m_Captcha;
};

/// A login with the token of one of the maker's other games.
struct Rv8LoginBean {
    std::string m_CustomParams;
};

struct GetCaptchaBean {
    std::string m_PassportId;
    std::string m_Phone;
    std::string m_PhoneCountryCode = "CN";
};

struct VerityNameBean {
    std::string m_Name;
    std::string m_CardID;
    std::string m_PassportID;
};

struct ForgotPasswordBean {
    std::string m_Passport;
};

/// Holds either the phone or the e-mail address: where the reset code went.
struct ChangePasswordBean {
    std::string m_PassportId;
    std::string m_NewPassword;
    std::string m_Phone;
    std::string m_Email;
    std::string m_Captcha;
};

struct BindPhoneBean {
    std::string passportId;
    std::string token;
    std::string phone;
    std::string captcha;
    std::string countryCode = "CN";  // not sent
};

}  // namespace passport

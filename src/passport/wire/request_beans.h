#pragma once

// What the windows fill in for a request. An empty text is not sent, and a password is the Base64
// text that RsaUtils makes of it.

#include <string>
#include <utility>

namespace passport {

struct PassportLoginBean {
    const std::string& GetAccount() const { return m_Account; }
    void SetAccount(std::string value) { m_Account = std::move(value); }
    const std::string& GetPassword() const { return m_Password; }
    void SetPassword(std::string value) { m_Password = std::move(value); }
    const std::string& GetCaptcha() const { return m_Captcha; }
    void SetCaptcha(std::string value) { m_Captcha = std::move(value); }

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
    const std::string& GetName() const { return m_Name; }
    void SetName(std::string value) { m_Name = std::move(value); }
    const std::string& GetCardID() const { return m_CardID; }
    void SetCardID(std::string value) { m_CardID = std::move(value); }
    const std::string& GetPassportID() const { return m_PassportID; }
    void SetPassportID(std::string value) { m_PassportID = std::move(value); }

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

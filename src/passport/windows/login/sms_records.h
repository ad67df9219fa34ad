#pragma once

#include <string>
#include <vector>

#include "passport/wire/base_response.h"

namespace passport {

/// One of the phones that an account's code can go to.
struct FuzzyMobile {
    static constexpr const char* CUTTENT_TYPE = "CURRENT-ACCOUNT";
    static constexpr const char* BIND_TYPE = "BIND-PHONE";

    bool IsCurrentPhone() const { return type == CUTTENT_TYPE; }
    bool IsBindPhone() const { return type == BIND_TYPE; }

    static void JsonFields(auto& self, auto field) {
        field("fuzzyMobile", self.fuzzyMobile);
        field("type", self.type);
    }

    std::string fuzzyMobile;  // the number, masked
    std::string type;
};

struct GetSmsCaptchaResponse : BaseResponse {
    static void JsonFields(auto& self, auto field) {
        BaseResponse::JsonFields(self, field);
        field("fuzzyMobile", self.fuzzyMobile);
        field("fuzzyMobileList", self.fuzzyMobileList);
    }

    std::string fuzzyMobile;
    std::vector<FuzzyMobile> fuzzyMobileList;
};

/// What the window "SmsLogin" is opened with.
struct SmsLoginData {
    std::string passportId;
    std::string fuzzyMobile;
    std::string sendPhoneType;  // empty unless the player had phones to choose from
};

/// What the window "ChoosePhoneCaptcha" is opened with.
struct ChoosePhoneCaptchaData {
    std::string passportId;
    std::vector<FuzzyMobile> fuzzyMobileList;
};

}  // namespace passport

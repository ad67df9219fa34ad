#pragma once

#include <cstdint>
#include <string>

#include "passport/wire/base_response.h"

namespace passport {

/// An account, as a login answers it and as it is saved. An absent text is empty.
struct VantorelAccountData : BaseResponse {
    /// The current account. Assign to it to replace it.
    static VantorelAccountData& Instance();
    /// Replaces the current account by a fresh record.
    static void ClearAccountData();

    /// Takes its time stamp from the application's clock.
    VantorelAccountData();

    bool IsAdults() const { return certification == "2"; }
    bool IsUnverified() const { return certification == "0"; }
    std::string GetAccountDataJsonString() const;

    static void JsonFields(auto& self, auto field) {
        BaseResponse::JsonFields(self, field);
        field("expId", self.expId);
        field("passportId", self.passportId);
        field("uid", self.uid);
        field("token", self.token);
        field("hasBindedPhone", self.hasBindedPhone);
        field("hasBindedEmail", self.hasBindedEmail);
        field("isBindPhone", self.isBindPhone);
        field("isBindEmail", self.isBindEmail);
        field("accountType", self.accountType);
        field("needVerifyIdCard", self.needVerifyIdCard);
        field("forcedVerifyIdCard", self.forcedVerifyIdCard);
        field("canTouristPay", self.canTouristPay);
        field("certification", self.certification);
        field("fuzzyMobile", self.fuzzyMobile);
        field("needUpPsw", self.needUpPsw);
        field("upPswMsg", self.upPswMsg);
        field("faceDetectUrl", self.faceDetectUrl);
        field("leftSeconds", self.leftSeconds);
        field("idNumber", self.idNumber);
        field("autoLogin", self.autoLogin);
        field("isiOSLogin", self.isiOSLogin);
        field("isLoginByQrCode", self.isLoginByQrCode);
        field("loginTimeStamp", self.loginTimeStamp);
    }

    std::string expId;
    std::string passportId;  // the phone number or account name
    std::string uid;
    std::string token;
    bool hasBindedPhone = false;
    bool hasBindedEmail = false;
    bool isBindPhone = false;
    bool isBindEmail = false;
    std::string accountType = "-1";
    bool needVerifyIdCard = true;
    bool forcedVerifyIdCard = true;  // the real-name window cannot be dismissed
    bool canTouristPay = false;
    std::string certification;
    std::string fuzzyMobile;  // the bound phone, masked
    bool needUpPsw = false;
    std::string upPswMsg;
    std::string faceDetectUrl;  // not empty while a face check is due
    int leftSeconds = -1;       // of play time
    std::string idNumber;
    bool autoLogin = true;
    bool isiOSLogin = false;
    bool isLoginByQrCode = false;
    std::int64_t loginTimeStamp;  // Unix seconds
};

}  // namespace passport

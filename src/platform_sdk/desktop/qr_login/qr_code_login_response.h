#pragma once

#include "platform_sdk/desktop/http/responses.h"

namespace platform_sdk {

/// The account behind a QR-code login.
struct QrCodeLoginResponseData {
    static void JsonFields(auto& self, auto field) {
        field("channelId", self.channelId);
        field("uid", self.uid);
        field("passportId", self.passportId);
        field("bindPhone", self.bindPhone);
        field("certification", self.certification);
        field("idNumber", self.idNumber);
        field("leftSeconds", self.leftSeconds);
    }

    OptionalText channelId;
    OptionalText uid;
    OptionalText passportId;
    OptionalText bindPhone;
    OptionalText certification;
    OptionalText idNumber;
    OptionalText leftSeconds;
};

/// The answer to a login by token.
struct QrCodeLoginResponse : BaseResponse {
    static void JsonFields(auto& self, auto field) {
        BaseResponse::JsonFields(self, field);
        field("data", self.data);
    }

    QrCodeLoginResponseData data;
};

}  // namespace platform_sdk

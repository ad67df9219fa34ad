#pragma once

#include <cstdint>
#include <string>

#include "passport/wire/base_response.h"

namespace passport {

/// What an answer says of the player's age and play time.
struct PlayTimeResponse : BaseResponse {
    /// 0 when none was sent. Throws base::JsonError for what is no 32-bit number.
    int LeftSeconds() const { return leftSeconds.empty() ? 0 : base::Json(leftSeconds).ToInt32(); }

    static void JsonFields(auto& self, auto field) {
        BaseResponse::JsonFields(self, field);
        field("certification", self.certification);
        field("leftSeconds", self.leftSeconds);
    }

    std::string certification;
    std::string leftSeconds;
};

struct VerifyNameResponse : PlayTimeResponse {
    static void JsonFields(auto& self, auto field) {
        PlayTimeResponse::JsonFields(self, field);
        field("idNumber", self.idNumber);
    }

    std::string idNumber;
};

struct GetPlayerStateResponse : PlayTimeResponse {
    static void JsonFields(auto& self, auto field) {
        PlayTimeResponse::JsonFields(self, field);
        field("limitSuspiciousFlag", self.limitSuspiciousFlag);
        field("antiAddictionExpiredTime", self.antiAddictionExpiredTime);
    }

    std::string limitSuspiciousFlag;
    std::int64_t antiAddictionExpiredTime = 0;
};

}  // namespace passport

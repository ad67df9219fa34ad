#pragma once

#include <string>
#include <string_view>

#include "base/json_mapper.h"

namespace passport {

/// The result codes that the client tells apart from a plain refusal.
struct ErrorCode {
    static constexpr int LOGIN_CAPTCHA_NEEDED = 251;
    static constexpr int LOGIN_CAPTCHA_ERROR = 252;
    static constexpr int SEVERAL_PHONES = 605;
    static constexpr int NEW_PASSWORD_REJECTED = 731;
    static constexpr int SANDBOX_ORDER = 823;
    /// The client's own: the server never sends it.
    static constexpr int NET_ERROR = 2000;
};

/// The envelope of every answer of the passport service.
struct BaseResponse {
    static constexpr int SUCCESS_CODE = 1;

    bool IsSuccess() const { return code == SUCCESS_CODE; }

    static void JsonFields(auto& self, auto field) {
        field("code", self.code);
        field("msg", self.msg);
    }

    int code = 0;
    std::string msg;
};

/// Throws base::JsonError unless the text is an object with a "code" and members that fit.
template <std::derived_from<BaseResponse> Response = BaseResponse>
Response ReadResponse(std::string_view answer) {
    const base::Json json = base::Json::ParseObject(answer);
    if (json["code"].IsNull()) {
        throw base::JsonError("The answer has no code");
    }
    Response response;
    base::FromJson(json, response);
    return response;
}

}  // namespace passport

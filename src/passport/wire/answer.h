#pragma once

#include <string>
#include <string_view>

#include "passport/wire/base_response.h"

namespace passport {

/// An answer whose members are read one by one, where a missing member must be told from an empty
/// one. Whatever cannot be read throws base::JsonError.
class Answer {
public:
    explicit Answer(std::string_view text) : json(base::Json::ParseObject(text)) {}

    /// Must fit 16 bits.
    int Code() const { return Member("code").ToInt16(); }
    std::int64_t LongCode() const { return Member("code").ToInt64(); }
    bool IsSuccess() const { return Code() == BaseResponse::SUCCESS_CODE; }
    std::string Message() const { return Text("msg"); }

    /// A null member counts as missing.
    bool Has(std::string_view key) const { return !json[key].IsNull(); }
    std::string Text(std::string_view key) const { return Member(key).ToText(); }

private:
    const base::Json& Member(std::string_view key) const {
        if (!Has(key)) {
            throw base::JsonError("The answer has no " + std::string(key));
        }
        return json[key];
    }

    base::Json json;
};

}  // namespace passport

#pragma once

#include "platform_sdk/common/param_set.h"

namespace passport {

/// The sorted parameters of one request, in the forms that the passport service takes.
class RequestParams final : public platform_sdk::ParamSet {
public:
    std::string GetRequestGetBody() const { return GetString(); }
    std::string GetRequestPostBody() const { return ToJson().Dump(); }
};

}  // namespace passport

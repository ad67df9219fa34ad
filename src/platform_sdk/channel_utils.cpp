#include "platform_sdk/channel_utils.h"

#include "base/log.h"
#include "platform_sdk/base64_utils.h"

namespace platform_sdk {

std::string ChannelUtils::GetUidByAuthInfo(std::string_view authInfo) const {
    const auto info = base::Json::ParseObject(Base64Utils::Instance().Decode(authInfo));
    if (!info.Has("uid")) {
        base::LogInfo("authInfo do not have uid");
        return "";
    }
    return info["uid"].ToText();
}

OptionalText ChannelUtils::GetChannelCode(const base::Json& retTable) const {
    const base::Json* code = retTable.Find("channelCode");
    if (code == nullptr) {
        return "";
    }
    return code->IsInteger() ? code->ToText() : code->IfString();
}

}  // namespace platform_sdk

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform_sdk/desktop/http/responses.h"
#include "platform_sdk/types.h"

namespace platform_sdk {

/// What `GameConfig::loginType` may hold.
struct LoginType {
    static constexpr const char* QRCODE_LOGIN = "qrCode";
    static constexpr const char* CHANNEL_LOGIN = "channel";
};

/// The platform's settings for this game. What an answer leaves out keeps its default.
struct GameConfig {
    GameConfig();

    static void JsonFields(auto& self, auto field) {
        field("agreementUpdateTime", self.agreementUpdateTime);
        field("appName", self.appName);
        field("appDownLoadUrl", self.appDownLoadUrl);
        field("loginType", self.loginType);
    }

    OptionalText agreementUpdateTime;
    OptionalText appName = "泽瑞手游";
    OptionalText appDownLoadUrl;
    std::vector<std::string> loginType{LoginType::QRCODE_LOGIN, LoginType::CHANNEL_LOGIN};
};

struct GameConfigResponse : BaseResponse {
    static void JsonFields(auto& self, auto field) {
        BaseResponse::JsonFields(self, field);
        field("data", self.data);
    }

    std::optional<GameConfig> data;
};

}  // namespace platform_sdk

#include "passport/wire/base_request_url.h"

#include <array>
#include <span>

#include "passport/vt_config.h"

namespace passport {
namespace {

constexpr std::array paths{
    "/v3/login",          "/v3/register",       "/v3/sendSmsCaptcha",  "/v3/passport",
    "/v3/loginByToken",   "/v3/verifyCardId",   "/v3/createOrder",     "/v3/forgotPassword",
    "/v3/changePassword", "/v3/createQrCode",   "/v3/bindPhone",       "/v3/rv8LoginByToken",
    "/v3/bindPassport",   "/v3/config",         "/v3/loginCaptcha",    "/v3/loginBySms",
    "/v3/updateCaptcha",  "/v3/player/refresh", "/v3/gameLoginLogout", "/v3/loginByTovToken",
};
static_assert(paths.size() == BaseRequestUrl::URL_GET_TOV_TOKEN_LOGIN + 1);

constexpr std::array payChannelIds{"401", "416", "405", "391"};
constexpr std::array payChannelNames{"微信", "支付宝", "QQ钱包", "京东"};

std::optional<std::string> EntryOf(std::span<const char* const> table, int index) {
    if (index < 0 || index >= std::ssize(table)) {
        return std::nullopt;
    }
    return table[index];
}

}  // namespace

std::optional<std::string> BaseRequestUrl::GetURL(int index) {
    const auto path = EntryOf(paths, index);
    return path ? std::optional(VTConfig::Instance().serverUrl + *path) : std::nullopt;
}

std::optional<std::string> BaseRequestUrl::GetPayChannel(int index) {
    return EntryOf(payChannelIds, index);
}

std::optional<std::string> BaseRequestUrl::GetPayChannelName(int index) {
    return EntryOf(payChannelNames, index);
}

}  // namespace passport

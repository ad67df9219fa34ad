#include "platform_sdk/desktop/config/built_in_config.h"

#include <fmt/format.h>

#include "base/deployment.h"
#include "base/json.h"
#include "base/text.h"

namespace platform_sdk {

using engine::The;

ZRSDKConfig::ZRSDKConfig() {
    const base::Deployment& deployment = The<base::DeploymentFile>().production;
    ZrAppKey = deployment.appKey;
    ZrRechargeUrl = deployment.rechargeUrl;
    ZrAuthUrl = deployment.authUrl;
    ZrQrCodeUrl = deployment.qrCodeUrl;
    ZrDataUrl = deployment.dataUrl;
    ZrActivityUrl = deployment.activityUrl;
    ZrMonitorUrl = deployment.monitorUrl;
}

bool ZRSDKConfig::IsSandBox() const {
    return base::EqualsIgnoreCase(SandBoxEnable, "true");
}

ZRSDKConfig::Entries ZRSDKConfig::Defaults() const {
    return {
        {"ZrApiVersion", ZrApiVersion},   {"SandBoxEnable", SandBoxEnable},
        {"ZrChannelId", ZrChannelId},     {"ZrProductId", ZrProductId},
        {"ZrPlanId", ZrPlanId},           {"ZrAppKey", ZrAppKey},
        {"ZrRechargeUrl", ZrRechargeUrl}, {"ZrAppId", ZrAppId},
        {"ZrAuthUrl", ZrAuthUrl},         {"ZrQrCodeUrl", ZrQrCodeUrl},
        {"ZrDataUrl", ZrDataUrl},         {"ZrActivityUrl", ZrActivityUrl},
        {"ZrMonitorUrl", ZrMonitorUrl},   {"ZrAdChannelId", ZrAdChannelId},
    };
}

ZRSDKConfig::Entries ZRSDKConfig::SandboxValues() {
    const base::Deployment& sandbox = The<base::DeploymentFile>().sandbox;
    return {
        {"ZrChannelId", "zrtest"},
        {"ZrProductId", "1173"},
        {"ZrPlanId", "5390"},
        {"ZrAppKey", sandbox.appKey},
        {"ZrRechargeUrl", sandbox.rechargeUrl},
        {"ZrAppId", "91000184"},
        {"ZrAuthUrl", sandbox.authUrl},
        {"ZrQrCodeUrl", sandbox.qrCodeUrl},
        {"ZrDataUrl", sandbox.dataUrl},
        {"ZrActivityUrl", sandbox.activityUrl},
        {"ZrMonitorUrl", sandbox.monitorUrl},
    };
}

ZRVTConfig::ZRVTConfig() {
    const base::Deployment& deployment = The<base::DeploymentFile>().production;
    appKey = deployment.passportAppKey;
    iosAppKey = deployment.iosPassportAppKey;
    sdk_env = fmt::format("{{'sdkserver':'{}','mcharge':'{}'}}", deployment.passportUrl,
                          deployment.passportChargeUrl);
}

std::string ZRVTConfig::ServerUrl() const {
    const std::string json = base::ReplaceAll(base::ReplaceAll(sdk_env, "\\", ""), "'", "\"");
    return base::Json::ParseObject(json)["sdkserver"].IfString().value_or("");
}

}  // namespace platform_sdk

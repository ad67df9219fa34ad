#include "platform_sdk/desktop/config/game_config.h"

#include "base/deployment.h"
#include "engine/core/services.h"

namespace platform_sdk {

GameConfig::GameConfig()
    : appDownLoadUrl(engine::The<base::DeploymentFile>().production.portalUrl) {}

}  // namespace platform_sdk

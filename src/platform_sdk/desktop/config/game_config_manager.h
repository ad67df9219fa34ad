#pragma once

#include "platform_sdk/common/msg_process.h"
#include "platform_sdk/desktop/config/game_config.h"
#include "platform_sdk/singleton.h"

namespace platform_sdk {

/// Sends the request for the game configuration.
struct GameConfigModel {
    static void GetConfig(MsgCallBack callback, MsgCallBack netWorkErrorCallback);
};

/// Asks for the game configuration and hands a good answer to the manager.
struct GmaeConfigPresenter {
    void GetGameConfig() const;
};

/// The game configuration: the built-in one until the server has answered.
class GameConfigManager final : public Singleton<GameConfigManager> {
public:
    /// Asks the server, once, and returns at once.
    void Init() { presenter.GetGameConfig(); }

    OptionalText GetAppName() const { return gameConfig ? gameConfig->appName : ""; }
    OptionalText GetAppDownloadUrl() const { return gameConfig ? gameConfig->appDownLoadUrl : ""; }
    std::vector<std::string> GetLoginType() const;
    bool Offers(std::string_view loginType) const;
    bool EnableQrLogin() const { return Offers(LoginType::QRCODE_LOGIN); }

    /// Absent after an answer that had no data.
    std::optional<GameConfig> gameConfig = GameConfig();

private:
    GmaeConfigPresenter presenter;
};

}  // namespace platform_sdk

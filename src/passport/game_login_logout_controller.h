#pragma once

#include "engine/core/object.h"
#include "engine/scene/routine.h"
#include "platform_sdk/singleton.h"

namespace passport {

/// Tells the service when the current account goes online and offline, for its play-time count.
class GameLoginLogoutController final : public platform_sdk::Singleton<GameLoginLogoutController>,
                                        public engine::Object {
public:
    GameLoginLogoutController();

    void GameLogin();
    void GameLogout();

private:
    void AwaitOfflineReport();

    engine::RoutineHandle offlineReport;
};

}  // namespace passport

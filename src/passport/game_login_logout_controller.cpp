#include "passport/game_login_logout_controller.h"

#include "base/http_client.h"
#include "engine/core/application.h"
#include "passport/vt_log.h"
#include "passport/windows/vt_win_manager.h"
#include "passport/wire/http_client.h"
#include "passport/wire/http_until.h"
#include "platform_sdk/common/redaction.h"

namespace passport {
namespace {

// Enough for a report to get out, and too short for a player to notice a silent server.
constexpr std::chrono::milliseconds longestWaitAtQuit(200);

engine::RoutineHandle Post(const std::string& name, const std::string& body) {
    const auto logAnswer = [name](const std::string& answer) {
        VTLog::Log(name + " resultJson = " + platform_sdk::Redacted(answer));
    };
    const std::string url = RequestUrl(BaseRequestUrl::URL_GET_GAME_LOGIN_LOGOUT);
    const auto report = VTWinManager::Instance().Start(HttpClient::PostUrl(url, body, logAnswer));
    VTLog::Log("GameLogin end ");
    return report;
}

}  // namespace

GameLoginLogoutController::GameLoginLogoutController() {
    engine::App().OnQuit.Add(this, &GameLoginLogoutController::AwaitOfflineReport);
}

void GameLoginLogoutController::GameLogin() {
    Post("GameLogin", HttpUntil::Instance().GetGameLoginParamstring());
}

void GameLoginLogoutController::GameLogout() {
    offlineReport = Post("GameLogout", HttpUntil::Instance().GetGameLogoutParamstring());
}

// The game may end in the very frame of the report, which would take the request with it.
void GameLoginLogoutController::AwaitOfflineReport() {
    if (!offlineReport.IsDone()) {
        engine::The<base::HttpClient>().WaitUntilIdle(longestWaitAtQuit);
    }
}

}  // namespace passport

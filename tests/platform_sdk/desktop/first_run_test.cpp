#include <gtest/gtest.h>

#include "engine/core/services.h"
#include "local_service/local_service.h"
#include "support/game/playtest.h"

namespace {

/// The first start asks for the consent, which leads to the login and the main menu.
constexpr const char* ThroughTheConsent = R"(
    until scene == LoginScene
    expect GameManager.LoginSuccssfully == false
    include menus/agree.replay
    until scene == MainMenu
    expect GameManager.UID == pelorin__10001)";

/// Later starts leave it out, and the title's taps lead on.
constexpr const char* PastTheTitle = R"(
    until scene == LoginScene
    until GameManager.LoginSuccssfully == true
    expect LoginPanel:exists == false
    expect GameManager.UID == pelorin__10001
    wait 0.5
    click
    until LoginScene.canEnter == true
    click
    until scene == MainMenu)";

size_t RequestsFor(std::string_view path) {
    return engine::The<local_service::LocalService>().Requests(path).size();
}

TEST(FirstRun, ReachesTheMainMenuWithoutTypingAndTheNextRunNeedsNoCode) {
    support::Playtest game;
    game.Play(ThroughTheConsent);
    EXPECT_GT(RequestsFor("/account/qrcode/gen"), 0);

    game.Restart();
    game.Play(PastTheTitle);
    EXPECT_EQ(RequestsFor("/account/qrcode/gen"), 0);
    EXPECT_EQ(RequestsFor("/account/qrcode/loginByToken"), 1);
}

}  // namespace

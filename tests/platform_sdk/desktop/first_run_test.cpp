#include <gtest/gtest.h>

#include "engine/core/services.h"
#include "local_service/local_service.h"
#include "support/game/playtest.h"

namespace {

constexpr const char* ToTheMainMenu = R"(
    until scene == LoginScene
    until GameManager.LoginSuccssfully == true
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
    game.Play(ToTheMainMenu);
    EXPECT_GT(RequestsFor("/account/qrcode/gen"), 0);

    game.Restart();
    game.Play(ToTheMainMenu);
    EXPECT_EQ(RequestsFor("/account/qrcode/gen"), 0);
    EXPECT_EQ(RequestsFor("/account/qrcode/loginByToken"), 1);
}

}  // namespace

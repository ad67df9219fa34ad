/*
 * Gives a test its own game joined to a fake channel. Scenes and panels named here are overwritten
 * with minimal ones, so tests can load them quickly and read channel calls without level content
 * getting in the way.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/core/application.h"
#include "engine/ui/text.h"
#include "platform_sdk/zrsdk.h"
#include "sdk/fake_channel.h"
#include "shell/flow/game_manager.h"
#include "support/game/playtest.h"

namespace shell {

/// The whole game over a fake sales channel, with the menus and the later scenes left empty.
class ShellTest : public testing::Test {
protected:
    explicit ShellTest(replay::DriverOptions options = {}) : game(std::move(options)) {
        // The channel is bound before a test starts a scene, so the game's first questions already
        // reach it.
        platform_sdk::ZRSDK::Instance().Bind(channel);
        for (const std::string scene : {"Empty", "MainMenu", "ChooseLevel", "DNA", "片尾",
                                        "异门Two", "Level2-1", "Level6-3", "Level9-1"}) {
            game.WriteAsset("Scenes/" + scene + ".yaml", "- GameManagerUtils: {}");
        }
        for (const std::string panel : {"LevelPausePanelMobile", "ExitConfirmPanel"}) {
            game.WriteAsset("Panel/" + panel + ".yaml", "BasePanel: {}");
        }
    }

    static GameManager& Manager() { return *GameManager::Instance; }
    void Play(std::string_view script) { game.Play(script); }
    std::string TextAt(std::string_view path) const { return game.Get<Text>(path)->GetText(); }

    // Declared before the game and therefore destroyed after it, so it is still there while the
    // game shuts down.
    platform_sdk::FakeChannel channel;
    support::Playtest game;
};

}  // namespace shell

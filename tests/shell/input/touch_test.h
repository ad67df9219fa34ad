#pragma once

#include <gmock/gmock.h>

#include "engine/ui/screen_space.h"
#include "shell/flow/game_manager.h"
#include "support/game/playtest.h"

namespace shell {

/// The game on a 1280 by 720 screen, where a unit of the touch canvas is 1.2 pixels.
class TouchTest : public testing::Test {
protected:
    static InputSetting Setting() { return GameManager::Instance->GetInputSetting(); }
    static void Use(InputSetting setting) { GameManager::Instance->SetInputSetting(setting); }

    void Play(std::string_view script) { game.Play(script); }

    void ExpectAt(std::string_view path, Vec2 pixel) const {
        const Vec2 found = CentreOnScreen(*game.NodeAt(path));
        EXPECT_NEAR(found.x, pixel.x, 1.5) << path;
        EXPECT_NEAR(found.y, pixel.y, 1.5) << path;
    }

    support::Playtest game;
};

}  // namespace shell

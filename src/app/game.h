#pragma once

#include <optional>

#include "base/browser.h"
#include "base/deployment.h"
#include "engine/core/application.h"

namespace app {

struct GameOptions {
    std::filesystem::path dataFolder;
    /// Without one, the game starts the local service and talks to that.
    std::optional<base::DeploymentFile> deployment;
    uint32_t seed = 1;
    /// Stepped by a tool or a test: the clock follows the frames, and the desktop's keyring is
    /// left alone.
    bool virtualTime = true;
    base::Browser::Launcher openPage = base::LaunchSystemBrowser;
    /// Looked into before the game's own assets.
    std::vector<std::filesystem::path> extraAssetFolders;

    /// What the environment asks for. Throws when the deployment file cannot be used.
    static GameOptions FromEnvironment();
};

/// The whole program but its window: the engine, with everything that the layers expect of it.
class Game {
public:
    explicit Game(const GameOptions& options);

    /// Asks for the scene that a player sees first.
    void Launch();

private:
    engine::Application application;
};

}  // namespace app

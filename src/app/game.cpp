/*
 * Builds the engine application and fills it with the services that the game runs on. The
 * constructor adds them in order of need: the clock comes first because the local service takes
 * it, and the deployment follows from that service unless the options bring their own. Two small
 * services then work at the start of each frame, one moving a virtual clock and the other stepping
 * the web client. Launch comes last and loads the first scene.
 */
#include "app/game.h"

#include "base/clock.h"
#include "base/credential_vault.h"
#include "base/data_folder.h"
#include "base/device_facts.h"
#include "base/files.h"
#include "base/http_client.h"
#include "base/settings_store.h"
#include "engine/core/asset_folders.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/project.h"
#include "engine/scene/scenes.h"
#include "local_service/local_service.h"
#include "platform_sdk/backend.h"
#include "platform_sdk/zrsdk.h"
#include "shell/flow/world_needs.h"

namespace app {
namespace {

using engine::Phase;
using engine::The;

/// Moves the wall clock along with the frames.
class VirtualClockDriver final : public engine::Service {
public:
    explicit VirtualClockDriver(base::ManualClock& clock) : clock(clock) {}

    void OnPhase(Phase phase) override {
        if (phase == Phase::BeginFrame) {
            // The total is rounded, not each frame's step, so rounding errors do not add up. If
            // RealNow goes from 0.5 to 0.516 s, the clock advances by 516000 - 500000 = 16000
            // microseconds.
            const auto now = base::Duration(std::llround(The<engine::Time>().RealNow() * 1e6));
            clock.Advance(now - std::exchange(advanced, now));
        }
    }

private:
    base::ManualClock& clock;
    // The frame time already handed to the clock.
    base::Duration advanced{};
};

/// Shows the main thread the web answers that have arrived.
class HttpPump final : public engine::Service {
public:
    void OnPhase(Phase phase) override {
        if (phase == Phase::BeginFrame) {
            The<base::HttpClient>().Step();
        }
    }
};

engine::AppOptions EngineOptions(const GameOptions& options) {
    std::vector<std::filesystem::path> folders = options.extraAssetFolders;
    std::ranges::copy(engine::AssetFolders(), std::back_inserter(folders));
    return {folders, options.dataFolder, options.seed, options.virtualTime};
}

void ProvideClock(engine::Services& services, bool virtualTime) {
    if (!virtualTime) {
        services.Provide<base::Clock>(std::make_unique<base::SystemClock>());
        return;
    }
    auto clock = std::make_unique<base::ManualClock>();
    // The driver keeps a reference to the clock. Moving the pointer below leaves the object where
    // it is, so the reference stays good.
    services.Emplace<VirtualClockDriver>(*clock);
    services.Provide<base::Clock>(std::move(clock));
}

void ProvideDeployment(engine::Services& services, const GameOptions& options) {
    if (options.deployment) {
        services.Emplace<base::DeploymentFile>(*options.deployment);
        return;
    }
    // Looks up the clock, so ProvideClock must have run before.
    const auto& service = services.Emplace<local_service::LocalService>(
        options.dataFolder / "local-service", services.Get<base::Clock>());
    services.Emplace<base::DeploymentFile>(service.Deployment());
}

}  // namespace

GameOptions GameOptions::FromEnvironment() {
    // The other options keep their defaults, virtual time and seed 1 among them, until the caller
    // changes them.
    return {base::DataFolder(), base::DeploymentFile::FromEnvironment()};
}

Game::Game(const GameOptions& options) : application(EngineOptions(options)) {
    base::TidyDataFolder(options.dataFolder);
    engine::Services& services = application.GetServices();
    ProvideClock(services, options.virtualTime);
    services.Emplace<base::DeviceFacts>(base::ReadDeviceFacts());
    services.Emplace<base::Browser>(options.openPage);
    services.Emplace<base::SettingsStore>(options.dataFolder / "settings.json");
    services.Emplace<base::CredentialVault>(
        options.dataFolder / "credentials.key",
        options.virtualTime ? nullptr : base::MakeDesktopKeyring());
    ProvideDeployment(services, options);
    services.Emplace<base::HttpClient>();
    services.Emplace<HttpPump>();
    services.Emplace<engine::Input>();
    shell::ProvideWorldNeeds(services);
    platform_sdk::ZRSDK::Instance().Bind(platform_sdk::LinkedBackend());
}

void Game::Launch() {
    // The project names the scene in its "firstScene" section.
    The<engine::Scenes>().Load(The<engine::Project>().Section("firstScene").Text());
}

}  // namespace app

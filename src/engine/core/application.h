#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/services.h"

namespace engine {

struct AppOptions {
    /// Where resources are looked for, in order.
    std::vector<std::filesystem::path> assetFolders;
    /// Where the player's files are kept.
    std::filesystem::path dataFolder;
    uint32_t seed = 1;
    /// Frames are stepped by a test or a tool. Background work is then waited for, so that a run
    /// does not depend on the speed of the machine.
    bool virtualTime = true;
};

/// The wall time that a frame took, in seconds.
struct FrameCost {
    double simulation = 0;
    /// The main thread's processor time in the simulation: less at the mercy of the machine's load.
    double simulationCpu = 0;
    double draw = 0;
    double sceneLoad = 0;
};

/// Owns the services and runs the frames. There is one at a time, reached through App().
class Application {
public:
    explicit Application(AppOptions options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    const AppOptions& Options() const { return options; }
    Services& GetServices() { return services; }

    /// Runs frames in real time until Quit, at the target frame rate, by the FrameClock.
    void Run();
    /// Runs one frame, `realSeconds` after the last.
    void RunFrame(double realSeconds);
    const FrameCost& LastFrameCost() const { return cost; }

    /// Ends Run after this frame.
    void Quit() { quitting = true; }
    bool IsQuitting() const { return quitting; }

    /// Frames a second; -1 follows the monitor's refresh rate. A paused game draws at most 20.
    void SetTargetFrameRate(int rate) { targetFrameRate = rate; }

    /// Runs `work` on the main thread at the start of the next frame. Safe on any thread.
    void Post(std::function<void()> work);

    void ReportFocus(bool hasFocus);
    void ReportPause(bool isPaused);

    Event<bool> OnFocus;
    Event<bool> OnPause;
    Event<> OnLowMemory;
    /// Raised as the application ends, while its scenes and services still stand.
    Event<> OnQuit;

private:
    void RunPostedWork();
    void RunPhases(Phase first, Phase last);
    /// The seconds from the start of one frame to the start of the next.
    double FrameInterval();

    AppOptions options;
    std::mutex postedMutex;
    std::vector<std::function<void()>> posted;
    Services services;
    FrameCost cost;
    int targetFrameRate = -1;
    bool quitting = false;
    bool focused = true;
    bool paused = false;
};

Application& App();

}  // namespace engine

#include "engine/core/application.h"

#include <algorithm>

#include "engine/core/frame_clock.h"
#include "engine/core/platform_events.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/stopwatch.h"
#include "engine/core/time.h"
#include "engine/scene/resources.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

Application* current = nullptr;

constexpr int MinimisedFrameRate = 20;

/// Where the swap waits for the display, a display a little faster than the whole rate that it
/// reports (60.05 Hz as 60) would now and then see a deadline slip past one of its refreshes,
/// which shows a frame twice. Aimed this much early, the wait in the swap sets the beat instead;
/// where the swap returns at once, the game draws 1 % more frames.
constexpr double EarlyAim = 0.99;

}  // namespace

Application& App() {
    if (current == nullptr) {
        throw std::logic_error("no application is running");
    }
    return *current;
}

Services& CurrentServices() {
    return App().GetServices();
}

Application::Application(AppOptions options) : options(std::move(options)) {
    if (current != nullptr) {
        throw std::logic_error("another application is still running");
    }
    current = this;
    services.Get<Time>();
    services.Emplace<Random>(this->options.seed);
    services.Emplace<Resources>(this->options.assetFolders);
    services.Get<PlatformEvents>();
    services.Get<RoutineRunner>();
    services.Get<Scenes>();
}

Application::~Application() {
    OnQuit.Raise();
    // Components and resources may lean on any service, so they go first.
    services.Get<Scenes>().Clear();
    services.Get<RoutineRunner>().Clear();
    services.Get<Resources>().Clear();
    services.Clear();
    current = nullptr;
}

void Application::Run() {
    // The game paces itself even where the swap waits for the display: many drivers, compositors
    // and virtual displays return at once, and the loop would then draw as fast as it can.
    FrameClock& clock = services.Get<FrameClock>();
    FramePacer pacer;
    double lastStart = clock.Now();
    while (!quitting) {
        const double start = clock.Now();
        RunFrame(start - lastStart);
        lastStart = start;
        clock.SleepUntil(pacer.Next(clock.Now(), FrameInterval()));
    }
}

void Application::RunFrame(double realSeconds) {
    Stopwatch stopwatch;
    CpuStopwatch cpu;
    Time& time = services.Get<Time>();
    time.BeginFrame(realSeconds);
    RunPostedWork();
    RunPhases(Phase::BeginFrame, Phase::UiEvents);
    while (time.BeginStep()) {
        RunPhases(Phase::BeforePhysicsStep, Phase::AfterPhysicsStep);
        time.EndStep();
    }
    RunPhases(Phase::Frame, Phase::Output);
    cost.simulation = stopwatch.Lap();
    cost.simulationCpu = cpu.Lap();

    services.RunPhase(Phase::Draw);
    cost.draw = stopwatch.Lap();
    cpu.Lap();

    RunPhases(Phase::AfterDraw, Phase::EndFrame);
    cost.sceneLoad = services.Get<Scenes>().LoadSecondsOfLastFrame();
    cost.simulation += stopwatch.Lap() - cost.sceneLoad;
    // A load is counted in wall time; it waits little, so this is near its processor time.
    cost.simulationCpu += std::max(0.0, cpu.Lap() - cost.sceneLoad);
}

void Application::Post(std::function<void()> work) {
    const std::lock_guard lock(postedMutex);
    posted.push_back(std::move(work));
}

void Application::ReportFocus(bool hasFocus) {
    if (std::exchange(focused, hasFocus) != hasFocus) {
        OnFocus.Raise(hasFocus);
    }
}

void Application::ReportPause(bool isPaused) {
    if (std::exchange(paused, isPaused) != isPaused) {
        OnPause.Raise(isPaused);
    }
}

void Application::RunPostedWork() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(postedMutex);
        due.swap(posted);
    }
    for (const auto& work : due) {
        Guarded(nullptr, work);
    }
}

void Application::RunPhases(Phase first, Phase last) {
    for (int phase = static_cast<int>(first); phase <= static_cast<int>(last); ++phase) {
        services.RunPhase(static_cast<Phase>(phase));
    }
}

double Application::FrameInterval() {
    const bool isSet = targetFrameRate > 0;
    const int rate = isSet ? targetFrameRate : services.Get<Screen>().RefreshRate();
    // The rate of a paused game is a ceiling, and no display is waiting for it; nor for a rate
    // that the game set.
    if (paused)
        return 1.0 / std::min(rate, MinimisedFrameRate);
    return (isSet ? 1.0 : EarlyAim) / rate;
}

}  // namespace engine

// A second of play in a real window, where the swap does not wait for the display: the processor
// time that the desktop program uses in each second of wall time, the most memory it holds, and
// the frames it drew, so that a game which fell behind its display does not look cheaper. The
// desktop has the window's own size of 1280 x 720: the first start asks for full screen, which a
// virtual display without a window manager leaves undone, and the game would then draw a larger
// desktop's size into a window that stayed at 1280 x 720.

#include <time.h>

#include <regex>
#include <thread>

#include "base/files.h"
#include "bench/bench.h"
#include "engine/core/application.h"
#include "engine/core/asset_folders.h"
#include "engine/core/stopwatch.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"
#include "shell/files/save_manager.h"
#include "support/window_driver.h"

namespace bench {
namespace {

using namespace std::chrono_literals;

constexpr auto Stretch = 15s;
constexpr int DesktopWidth = 1280;
constexpr int DesktopHeight = 720;

/// What the game logged of its frames as it ended.
struct DrawnFrames {
    double inAll = 0;
    double lastScene = 0;
};

DrawnFrames FramesASecond(const std::string& log) {
    static const std::regex line(
        R"(Drew (\d+) frames in ([\d.]+) s, (\d+) of them in the ([\d.]+) s of)");
    std::smatch match;
    if (!std::regex_search(log, match, line)) {
        throw std::runtime_error("the game did not log its frames:\n" + log);
    }
    return {std::stod(match[1]) / std::stod(match[2]), std::stod(match[3]) / std::stod(match[4])};
}

struct Stretched {
    double cores = 0;
    double seconds = 0;
};

/// Processor seconds for each second of wall time that `wait` takes.
Stretched CoresOver(const support::Process& game, const std::function<void()>& wait) {
    const engine::Stopwatch stopwatch;
    const double before = game.ProcessorSeconds();
    wait();
    return {(game.ProcessorSeconds() - before) / stopwatch.Seconds(), stopwatch.Seconds()};
}

/// Ends the game, and gives the frames a second that it logged.
DrawnFrames EndRun(std::string_view what, Stretched measured, support::Process& game,
                   support::WindowDriver& player, std::optional<double> coresBudget = 0.5) {
    player.AskToClose();
    if (game.Wait() != 0) {
        throw std::runtime_error("the game failed:\n" + game.Output());
    }
    Report(fmt::format("{}: cores", what), measured.cores, "", coresBudget);
    Report(fmt::format("{}: peak", what), game.PeakMebibytes(), "MiB", 150);
    return FramesASecond(game.Output());
}

/// A third of the stretch on each of the permission scene, the login card and the main menu.
void MeasureStartUp() {
    const support::DesktopOfItsOwn desktop(DesktopWidth, DesktopHeight);
    support::Process game({support::ProgramPath("emberline")});
    support::WindowDriver player(game);
    const Stretched measured = CoresOver(game, [&] {
        std::this_thread::sleep_for(Stretch / 3);
        bool led = player.PassThePermissionScene();
        std::this_thread::sleep_for(Stretch / 3);
        led = led && player.PassTheLoginCard();
        std::this_thread::sleep_for(Stretch / 3);
        if (!led) {
            throw std::runtime_error("the game did not reach its main menu:\n" + game.Output());
        }
    });
    const std::string what = "15 s of the start-up scenes";
    const DrawnFrames frames = EndRun(what, measured, game, player);
    // Over the whole run, which is little longer than the stretch.
    Report(fmt::format("{}: frames a second", what), frames.inAll, "");
    // The input that leads through the scenes falls within it.
    Report(fmt::format("{}: seconds measured", what), measured.seconds, "s");
}

/// Walks right and back again, jumping on the way, so that the camera follows the figure.
void WalkAndJump() {
    const auto end = std::chrono::steady_clock::now() + Stretch;
    for (bool isRight = true; std::chrono::steady_clock::now() < end; isRight = !isRight) {
        const std::string key = isRight ? "Right" : "Left";
        support::Xdotool(
            {"keydown", key, "sleep", "1", "key", "space", "sleep", "1", "keyup", key});
    }
}

/// Frames are drawn only where they changed, so a level costs far less while the player stands
/// than while the camera moves, when each is drawn whole.
void MeasureLevel(bool isPlayed) {
    const support::DesktopOfItsOwn desktop(DesktopWidth, DesktopHeight);
    support::Process game({support::ProgramPath("emberline")});
    support::WindowDriver player(game);
    if (!player.LeadToTheFirstLevel()) {
        throw std::runtime_error("the game did not reach the first level:\n" + game.Output());
    }
    const Stretched measured = CoresOver(game, [isPlayed] {
        if (isPlayed) {
            WalkAndJump();
        } else {
            std::this_thread::sleep_for(Stretch);
        }
    });
    const std::string what =
        isPlayed ? "15 s of the first level, walking and jumping" : "15 s of the first level";
    const DrawnFrames frames =
        EndRun(what, measured, game, player, isPlayed ? std::nullopt : std::optional(0.5));
    Report(fmt::format("{}: frames a second", what), frames.lastScene, "");
}

/// The final performance holds more than any chapter. A player reaches it in a process that
/// has played the start-up scenes and the chapter selection, and it is walked into from there:
/// from a save that has passed every chapter, down from the ledge where the figure stands and
/// along the road to the gate, then through the scene's first two minutes, the chase included.
void MeasureFinale() {
    const support::DesktopOfItsOwn desktop(DesktopWidth, DesktopHeight);
    shell::SaveFile save = shell::SaveFile::Default();
    save.passedChapter = 9;
    // The way past the login card signs in the first player that the local service makes.
    shell::SaveManager files(base::DataFolder());
    files.RefreshSavePath(files.SaveFolderOf("pelorin__10001"));
    files.Save(save);
    support::Process game({support::ProgramPath("emberline")});
    support::WindowDriver player(game);
    if (!player.PassThePermissionScene() || !player.PassTheLoginCard() ||
        !player.GoToTheChapters()) {
        throw std::runtime_error("the game did not reach its chapters:\n" + game.Output());
    }
    // The chapter selection shows the controls until they are confirmed.
    std::this_thread::sleep_for(2s);
    support::Xdotool({"key", "Return", "sleep", "1", "keydown", "Left", "sleep", "1.5", "keyup",
                      "Left", "keydown", "Right"});
    const bool isIn = game.AwaitOutput("Scene DNA", 60s);
    if (isIn)
        std::this_thread::sleep_for(120s);
    support::Xdotool({"keyup", "Right"});
    if (!isIn)
        throw std::runtime_error("the game did not reach its finale:\n" + game.Output());
    player.AskToClose();
    if (game.Wait() != 0)
        throw std::runtime_error("the game failed:\n" + game.Output());
    Report("the final performance, after the chapter selection: peak", game.PeakMebibytes(), "MiB",
           150);
}

double ProcessorSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return time.tv_sec + time.tv_nsec / 1e9;
}

/// Ends the run after some seconds of it.
class Timer final : public engine::Service {
public:
    explicit Timer(double seconds) : seconds(seconds) {}

    void OnPhase(engine::Phase phase) override {
        if (phase == engine::Phase::EndFrame && engine::The<engine::Time>().RealNow() >= seconds) {
            engine::App().Quit();
        }
    }

private:
    double seconds;
};

/// The floor beneath the rows above: a window that shows only its background.
void MeasureEmptyFrames() {
    const support::DesktopOfItsOwn desktop(DesktopWidth, DesktopHeight);
    engine::Application app({.assetFolders = engine::AssetFolders(), .virtualTime = false});
    engine::The<engine::Graphics>().OpenWindow("Empty");
    engine::The<engine::Scenes>().CreateNode("Camera").AddComponent<engine::Camera>();
    app.GetServices().Emplace<Timer>(5);
    const engine::Stopwatch stopwatch;
    const double before = ProcessorSeconds();
    app.Run();
    const double cores = (ProcessorSeconds() - before) / stopwatch.Seconds();
    const auto frames = static_cast<double>(engine::The<engine::Time>().FrameCount());
    Report("an empty frame: processor", cores * stopwatch.Seconds() / frames * 1000, "ms");
    Report("  frames a second", frames / stopwatch.Seconds(), "", 63);
    Report("  cores", cores, "");
}

const Group play("play, in a window", [] {
    MeasureEmptyFrames();
    MeasureStartUp();
    MeasureLevel(false);
    MeasureLevel(true);
    MeasureFinale();
});

}  // namespace
}  // namespace bench

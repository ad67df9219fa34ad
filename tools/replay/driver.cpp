/*
 * Runs a script line by line against the game, where passing time means running frames of a
 * sixtieth of a second. Each line goes from RunLine to a command's action, which calls back into
 * Step or Wait to let frames pass. Step is where the network, the hands, the engine, the
 * statistics and the error watch meet, in a fixed order. An error that a line raises travels up
 * through RunScript, which adds the script and line number.
 */
#include "replay/driver.h"

#include <sstream>

#include "base/files.h"
#include "base/http_client.h"
#include "base/text.h"
#include "engine/render/graphics.h"
#include "local_service/local_service.h"
#include "replay/command.h"
#include "world/player/player.h"

namespace replay {
namespace {

constexpr size_t DeepestInclude = 16;

/// A comment begins at a # that starts the line or stands between spaces, so that a colour such
/// as #f15836 is none.
std::string_view WithoutComment(std::string_view line) {
    // When there is no " # ", find gives npos and substr keeps the whole line.
    return line.starts_with('#') ? "" : line.substr(0, line.find(" # "));
}

/// The requests that the local service keeps back until time has passed.
int HeldRequests() {
    const auto* service = engine::CurrentServices().Find<local_service::LocalService>();
    return service == nullptr ? 0 : service->HeldRequests();
}

/// Holds time still while an answer is on its way, unless the local service is keeping that
/// answer back until time has passed.
void WaitForTheNetwork() {
    const auto& http = engine::The<base::HttpClient>();
    if (engine::CurrentServices().Find<local_service::LocalService>() == nullptr) {
        http.WaitUntilIdle();
        return;
    }
    // This limit is in real time, unlike the script's, so that an answer that never comes cannot
    // hang the run.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (http.InFlight() > HeldRequests() && std::chrono::steady_clock::now() < limit) {
        http.WaitUntilIdle(std::chrono::milliseconds(1));
    }
}

}  // namespace

bool Driver::IsStuck(bool waiting) {
    const engine::Ref<world::Player> player = world::Player::Find();
    if (!player) {
        // Without a figure there is no old place to compare with, so the next one to appear starts
        // afresh.
        stillX.reset();
        return false;
    }
    // Held against a wall, the figure trembles by a few thousandths, so it is still while it
    // keeps near where it stopped.
    const float x = player->GetNode().Position().x;
    // The distance is taken from where the figure stopped, not from the last frame. With stillX at
    // 3.000, an x of 3.015 is stuck; 3.030 is not, and becomes the new stillX.
    const bool stuck =
        !waiting && player->isOnGround && stillX && std::abs(x - *stillX) < StillDistance;
    if (!stuck) {
        stillX = x;
    }
    return stuck;
}

Driver::Driver(DriverOptions options, std::ostream& output)
    : output(output), seed(options.game.seed) {
    // Set before the game is made, since the game gets its options then. The callback holds this
    // driver's address.
    options.game.openPage = [this](const std::string& url) {
        openedPages.push_back(url);
        return true;
    };
    game = std::make_unique<app::Game>(options.game);
    hands = std::make_unique<Hands>(options.jitterSeed);
    if (options.render) {
        engine::The<engine::Graphics>().DrawOffscreen();
    }
}

void Driver::RunScript(std::string_view script, const std::filesystem::path& file) {
    // A script that includes itself would otherwise recurse until the stack ran out; with 16
    // scripts open, the next one is refused.
    if (openScripts.size() >= DeepestInclude) {
        throw ScriptError(file.string() + ": scripts include each other without end");
    }
    openScripts.push_back(file);
    std::istringstream lines{std::string(script)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        try {
            RunLine(base::Trim(WithoutComment(base::Trim(line))));
        } catch (const std::exception& error) {
            // Taken off on failure too, so that CurrentScript names the including script again. An
            // error in an included script gathers one file and line prefix for each script it
            // passes through.
            openScripts.pop_back();
            throw ScriptError(fmt::format("{}:{}: {}: {}", file.string(), number, base::Trim(line),
                                          error.what()));
        }
    }
    openScripts.pop_back();
}

void Driver::RunFile(const std::filesystem::path& file) {
    const std::optional<std::string> script = base::ReadFile(file);
    if (!script) {
        throw ScriptError(file.string() + ": no such file");
    }
    RunScript(*script, file);
}

void Driver::Finish() {
    // The hands go first, so that a simulated gamepad is let go while the game still exists. The
    // check comes last to catch what the shutdown logs.
    hands.reset();
    game.reset();
    errors.Check();
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames && !engine::App().IsQuitting(); ++i) {
        WaitForTheNetwork();
        // Moves that are due go in before the frame runs, so the state read from the hands after
        // it is what the frame was played with.
        hands->BeforeFrame();
        engine::App().RunFrame(1.0 / FramesPerSecond);
        PlayedFrame played{.waiting = hands->IsWaiting(), .loneDirection = hands->LoneDirection()};
        played.stuck = IsStuck(played.waiting);
        const engine::Ref<world::Player> player = world::Player::Find();
        played.onGround = player && player->isOnGround;
        stats.Add(engine::App().LastFrameCost(), played);
        errors.Check();
    }
}

bool Driver::IsAwaitingAnswers() const {
    return engine::The<base::HttpClient>().Unanswered() > HeldRequests();
}

void Driver::Wait(double seconds) {
    // Rounded to the nearest frame: 0.1 s is 6 frames, and 0.008 s is none.
    Step(std::lround(seconds * FramesPerSecond));
}

void Driver::SkipLaunch() {
    // Marks the game as launched without launching it, so that later calls of Launch do nothing.
    if (std::exchange(launched, true)) {
        throw std::logic_error("the game has already started");
    }
}

void Driver::Launch() {
    if (!std::exchange(launched, true)) {
        game->Launch();
        Step();
    }
}

void Driver::RunLine(std::string_view line) {
    if (line.empty()) {
        return;
    }
    const std::string_view name = line.substr(0, line.find(' '));
    const Command::Action action = Command::Find(name);
    // These run without starting the game first; any other command launches it. An included
    // script's own lines are judged one by one in the same way.
    const bool prepares = name == "start" || name == "allow" || name == "include" ||
                          name == "screen" || name == "clock" || name == "device";
    if (!prepares) {
        Launch();
    }
    action(*this, Arguments(base::Trim(line.substr(name.size()))));
    // Catches errors from commands that run no frame.
    errors.Check();
}

}  // namespace replay

#pragma once

#include <iosfwd>
#include <memory>

#include "app/game.h"
#include "replay/error_watch.h"
#include "replay/frame_stats.h"
#include "replay/hands.h"

namespace replay {

struct DriverOptions {
    app::GameOptions game;
    /// Draws every frame.
    bool render = false;
    /// Plays as unevenly as a person; see Hands.
    std::optional<uint32_t> jitterSeed;
};

/// A line of a script did not hold. The text begins with the script's name and the line's number.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Plays the real game by a script, in virtual time. docs/replay.md lists the commands.
class Driver {
public:
    static constexpr int FramesPerSecond = 60;

    /// `print` writes to `output`.
    Driver(DriverOptions options, std::ostream& output);

    /// These throw a ScriptError. `include` looks beside `file`.
    void RunScript(std::string_view script, const std::filesystem::path& file);
    void RunFile(const std::filesystem::path& file);
    /// Ends the game as a player's quitting would, and throws if that logs an error.
    void Finish();

    // For commands.

    /// Runs frames; throws as soon as an error is logged. None run once the game has quit.
    void Step(int frames = 1);
    void Wait(double seconds);
    /// A request of the game's is on its way, and not kept back by the local service.
    bool IsAwaitingAnswers() const;
    /// Keeps the game from starting as for a player. Throws when it already has.
    void SkipLaunch();
    /// Starts the game as for a player, unless it has been started.
    void Launch();

    /// The running line is in a script that was included after the game had started.
    bool IsJoiningRun() const { return launched && openScripts.size() > 1; }

    Hands& GetHands() { return *hands; }
    ErrorWatch& Errors() { return errors; }
    FrameStats& Stats() { return stats; }
    std::ostream& Output() { return output; }
    uint32_t Seed() const { return seed; }
    /// The addresses that the game has asked a browser to open.
    const std::vector<std::string>& OpenedPages() const { return openedPages; }
    const std::filesystem::path& CurrentScript() const { return openScripts.back(); }

private:
    /// Closer than this to where it stopped, the figure has not moved; a frame's walk is 0.08.
    static constexpr float StillDistance = 0.02f;

    void RunLine(std::string_view line);
    /// A direction is held, and the figure stands on the ground where it stood before.
    bool IsStuck(bool waiting);

    std::ostream& output;
    uint32_t seed;
    ErrorWatch errors;
    FrameStats stats;
    std::vector<std::string> openedPages;
    std::vector<std::filesystem::path> openScripts;
    std::unique_ptr<app::Game> game;
    std::unique_ptr<Hands> hands;
    bool launched = false;
    /// Where the figure stood when it last stopped, or last moved.
    std::optional<float> stillX;
};

}  // namespace replay

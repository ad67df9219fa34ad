/*
 * Answers a command-line option or plays the game, and turns the outcome into an exit code: 0 for
 * success, 1 for a failure while playing, 2 for an unknown option.
 */
#include <fmt/format.h>

#include <random>

#include "app/frame_record.h"
#include "app/game.h"
#include "base/version.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/scene/template.h"

namespace {

constexpr std::string_view Usage = R"(Usage: emberline [--help] [--version]

A puzzle platformer in which every jump swaps the red and black halves of the world.

  A, D or the arrows  walk       Space   jump
  E                   operate    Escape  pause

Environment:
  XDG_DATA_HOME         saves and settings are kept in its folder "emberline"
  EMBERLINE_DEPLOYMENT  a JSON file with the servers to use instead of the local service
)";

void Play() {
    app::GameOptions options = app::GameOptions::FromEnvironment();
    // FromEnvironment leaves virtual time on; a player needs the real clock and a new seed for
    // each run.
    options.virtualTime = false;
    options.seed = std::random_device()();

    // Comes before the calls below, since the constructor provides the Input that they look up.
    app::Game game(options);
    engine::The<engine::Graphics>().OpenWindow("Emberline");
    engine::The<engine::Input>().UseGamepads();
    engine::The<engine::Input>().EndTextInput();
    if constexpr (EMBERLINE_DEVELOPER) {
        engine::Instantiate("Prefab/LogConsole");
    }
    // Added before Run, so that it sees the phases from the first frame on. The game owns it, and
    // is still there when Log is called after Run.
    const auto& frames = engine::App().GetServices().Emplace<app::FrameRecord>();
    game.Launch();
    engine::App().Run();
    frames.Log();
}

int AnswerOption(std::string_view option) {
    if (option == "--help" || option == "-h") {
        fmt::print("{}", Usage);
        return 0;
    }
    if (option == "--version") {
        fmt::print("emberline {}\n", base::ApplicationVersion());
        return 0;
    }
    fmt::print(stderr, "emberline: unknown option '{}'; try --help\n", option);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Only the first argument is looked at, and with one given the game does not start.
    if (argc > 1) {
        return AnswerOption(argv[1]);
    }
    try {
        Play();
        return 0;
    } catch (const std::exception& error) {
        // A deployment file that cannot be used ends here too, as FromEnvironment throws inside
        // Play.
        fmt::print(stderr, "emberline: {}\n", error.what());
        return 1;
    }
}

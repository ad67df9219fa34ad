// The game itself: its launch, and every scene as its walkthrough plays it, drawn at 1280x720.

#include <fmt/format.h>

#include <set>

#include "bench/bench.h"
#include "engine/core/stopwatch.h"
#include "support/process.h"
#include "support/source_folder.h"
#include "support/temp_folder.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

/// A run of the replay driver in a process, and on a data folder, of its own.
class Run {
public:
    explicit Run(std::string_view script) {
        setenv("XDG_DATA_HOME", home.Path().c_str(), true);
        process.emplace(std::vector<std::string>{support::ProgramPath("replay"), "--render",
                                                 home.Write("bench.replay", script)});
    }

    support::Process& Process() { return *process; }

    /// One of the figures on the driver's last line.
    double Figure(std::string_view name) {
        if (process->Wait() != 0) {
            throw std::runtime_error("the replay failed:\n" + process->Output());
        }
        const std::string& output = process->Output();
        return std::stod(output.substr(output.rfind(name) + name.size() + 1));
    }

private:
    support::TempFolder home;
    std::optional<support::Process> process;
};

std::string Cell(double value, std::optional<double> budget) {
    return fmt::format("{:>9.2f}{}", value, budget && value > *budget ? '!' : ' ');
}

void PrintRow(const std::string& scene, std::string_view script) {
    Run run(script);
    const bool isLevel = scene.starts_with("Level");
    const auto inLevel = [&](double budget) {
        return isLevel ? std::optional(budget) : std::nullopt;
    };
    const double drawMedian = run.Figure("draw_p50_us") / 1000;
    fmt::print("  {:<18}{}{}{}{}{}{}\n", scene, Cell(run.Figure("sim_p99_us") / 1000, 0.5),
               Cell(run.Figure("sim_cpu_p99_us") / 1000, 0.5), Cell(drawMedian, isLevel ? 8 : 12),
               Cell(run.Figure("draw_p99_us") / 1000, inLevel(16)),
               Cell(run.Figure("load_max_ms"), inLevel(50)),
               Cell(run.Process().PeakMebibytes(), 150));
    std::fflush(stdout);
}

const Group launch("launch", [] {
    std::vector<double> seconds;
    for (int i = 0; i < 5; ++i) {
        const engine::Stopwatch stopwatch;
        Run run("wait 0.02\nprint quitting");
        run.Process().AwaitOutput("false\n");
        seconds.push_back(stopwatch.Seconds());
    }
    Report("a first launch, to the first drawn frame of a scene", Percentile(seconds, 50), "s",
           0.4);
});

const Group scenes("scenes", [] {
    std::set<std::string> names;
    for (const auto& file : fs::directory_iterator(support::SourceFolder() / "assets/Scenes")) {
        names.insert(file.path().stem());
    }
    fmt::print("  {:<18}{:>10}{:>10}{:>10}{:>10}{:>10}{:>10}\n", "ms; ! over budget", "sim p99 ",
               "cpu p99 ", "draw p50 ", "draw p99 ", "load ", "peak MiB ");
    for (const std::string& name : names) {
        const fs::path walkthrough =
            support::SourceFolder() / "tests/walkthroughs" / (name + ".replay");
        PrintRow(name, exists(walkthrough) ? fmt::format("include \"{}\"", walkthrough.string())
                                           : fmt::format("start {}\nwait 5", name));
    }
    // A player goes through them all in one process, where what one scene leaves behind adds to
    // what the next one holds.
    const fs::path wholeGame = support::SourceFolder() / "tests/walkthroughs/whole-game.replay";
    PrintRow("the whole game", fmt::format("include \"{}\"", wholeGame.string()));
});

}  // namespace
}  // namespace bench

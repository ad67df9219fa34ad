/*
 * Measurements register themselves while the program starts, and main then runs them in the order
 * of their names. The timing functions hand back raw samples in milliseconds, in the order they
 * were taken; a group reduces them, as with Percentile, and prints its own rows. A figure over its
 * budget is only marked in its row and does not change the exit code.
 */
#include "bench/bench.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <map>

#include "base/log.h"

namespace bench {
namespace {

// A static inside the function exists from its first call on, so Group objects in other source
// files can add to it before main, in whatever order those files are initialised.
std::map<std::string, std::function<void()>>& Groups() {
    static std::map<std::string, std::function<void()>> groups;
    return groups;
}

}  // namespace

Group::Group(std::string name, std::function<void()> measure) {
    // A name that is already taken keeps its first measurement, since emplace drops the second.
    Groups().emplace(std::move(name), std::move(measure));
}

void Report(std::string_view what, double value, std::string_view unit,
            std::optional<double> budget) {
    fmt::print("  {:<60} {:>10.3f} {:<6}", what, value, unit);
    if (budget) {
        fmt::print(" budget {:g}{}", *budget, value > *budget ? "  OVER" : "");
    }
    fmt::print("\n");
    std::fflush(stdout);
}

std::vector<double> TimeEach(int count, const std::function<void()>& work) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> samples;
    samples.reserve(count);
    for (int i = 0; i < count; ++i) {
        const auto start = Clock::now();
        work();
        samples.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return samples;
}

std::vector<double> ProcessorTimeOfEach(int count, const std::function<void()>& work) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
    };
    std::vector<double> samples;
    for (int i = 0; i < count; ++i) {
        const double start = now();
        work();
        samples.push_back(now() - start);
    }
    return samples;
}

double Percentile(std::vector<double> samples, double percent) {
    std::ranges::sort(samples);
    // The index is rounded down, without interpolation: 300 samples at 50 percent give 299 * 50 /
    // 100 = 149.5, so element 149.
    return samples.at(static_cast<size_t>((samples.size() - 1) * percent / 100));
}

}  // namespace bench

/// Runs every group, or those whose name holds the first argument.
int main(int argc, char** argv) {
    // A scene that is loaded again and again would bury the figures in its lines.
    base::SetConsoleLogLevel(base::LogLevel::Warning);
    for (const auto& [name, measure] : bench::Groups()) {
        if (argc < 2 || name.find(argv[1]) != std::string::npos) {
            fmt::print("{}\n", name);
            measure();
        }
    }
}

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

/// Adds a group of measurements to ./bench. Define one at namespace scope.
struct Group {
    Group(std::string name, std::function<void()> measure);
};

/// Prints one row. `budget` is the most that the figure should be.
void Report(std::string_view what, double value, std::string_view unit,
            std::optional<double> budget = std::nullopt);

/// The wall time of each of `count` calls of `work`, in milliseconds.
std::vector<double> TimeEach(int count, const std::function<void()>& work);
/// The same in the thread's own processor time, to which other programs add little. Reading that
/// clock is a system call, so it does not suit work of a few microseconds.
std::vector<double> ProcessorTimeOfEach(int count, const std::function<void()>& work);

/// The sample that `percent` of the samples do not exceed.
double Percentile(std::vector<double> samples, double percent);

}  // namespace bench

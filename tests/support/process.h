#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace support {

/// One of the programs that the build put beside the running one.
std::filesystem::path ProgramPath(std::string_view name);

/// A child process whose standard output and standard error are read as one text. It is killed
/// if it is still running when this ends.
class Process {
public:
    using Limit = std::chrono::milliseconds;
    static constexpr Limit Patience = std::chrono::minutes(2);

    /// The first word is the program, by its path or from PATH.
    explicit Process(const std::vector<std::string>& command);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// Reads until the output holds `text`. False when it ended, or `limit` passed, first.
    bool AwaitOutput(std::string_view text, Limit limit = Patience);
    /// Reads the output to its end, and gives the exit status; -1 for a death by a signal.
    int Wait();
    void Signal(int signal) const;

    const std::string& Output() const { return output; }
    /// The processor time that all its threads have used so far, in seconds. While it runs.
    double ProcessorSeconds() const;
    /// The most memory that it held at a time. Known after Wait.
    double PeakMebibytes() const { return peakMebibytes; }

private:
    bool ReadSome(Limit limit);

    pid_t id = 0;
    int pipe = -1;
    std::string output;
    std::optional<int> status;
    double peakMebibytes = 0;
};

}  // namespace support

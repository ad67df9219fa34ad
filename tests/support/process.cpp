/*
 * Starts a child with both its output streams on one pipe, and gathers what it prints in `output`.
 * Reading happens only inside AwaitOutput and Wait, so a child that prints a lot can block between
 * them. An empty `status` means that the child has not been reaped, and its id is still its own.
 */
#include "support/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

namespace support {

std::filesystem::path ProgramPath(std::string_view name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

Process::Process(const std::vector<std::string>& command) {
    std::vector<char*> words;
    for (const std::string& word : command) {
        words.push_back(const_cast<char*>(word.c_str()));
    }
    words.push_back(nullptr);

    int ends[2];
    // Close-on-exec keeps both ends out of spawned programs; the copies that dup2 makes lose the
    // flag and stay open.
    if (pipe2(ends, O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    const int error = posix_spawnp(&id, words[0], &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this end stayed open, the reader would never see the output end.
    close(ends[1]);
    if (error != 0) {
        // The destructor does not run when the constructor throws.
        close(ends[0]);
        throw std::system_error(error, std::generic_category(), command[0]);
    }
    pipe = ends[0];
}

Process::~Process() {
    if (!status) {
        Signal(SIGKILL);
        waitpid(id, nullptr, 0);
    }
    close(pipe);
}

bool Process::AwaitOutput(std::string_view text, Limit limit) {
    using Clock = std::chrono::steady_clock;
    // One deadline for all reads, so a trickle of output cannot stretch the limit.
    const Clock::time_point deadline = Clock::now() + limit;
    while (output.find(text) == std::string::npos) {
        const auto left = std::chrono::duration_cast<Limit>(deadline - Clock::now());
        // A negative time would make poll wait for ever.
        if (left.count() < 0 || !ReadSome(left)) {
            return false;
        }
    }
    return true;
}

int Process::Wait() {
    if (!status) {
        // Drained before the wait, since a child stuck on a full pipe would never exit.
        while (ReadSome(Limit(-1))) {
        }
        int report = 0;
        rusage usage{};
        wait4(id, &report, 0, &usage);
        status = WIFEXITED(report) ? WEXITSTATUS(report) : -1;
        // Linux counts ru_maxrss in KiB: 204800 gives 200.
        peakMebibytes = usage.ru_maxrss / 1024.0;
    }
    return *status;
}

void Process::Signal(int signal) const {
    if (!status) {
        kill(id, signal);
    }
}

double Process::ProcessorSeconds() const {
    // The fields after the name, which is in brackets and may hold spaces; user and system time
    // are the 12th and 13th of them, in clock ticks.
    std::ifstream file("/proc/" + std::to_string(id) + "/stat");
    const std::string stat{std::istreambuf_iterator<char>(file), {}};
    // The last bracket ends the name, even for "(a) b)". At 100 ticks a second, 250 and 50 give 3
    // seconds.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::vector<std::string> words{std::istream_iterator<std::string>(fields), {}};
    if (words.size() < 13) {
        throw std::runtime_error("the process has ended");
    }
    return (std::stod(words[11]) + std::stod(words[12])) / sysconf(_SC_CLK_TCK);
}

// False alike for a timeout, the end of the output and an error.
bool Process::ReadSome(Limit limit) {
    pollfd readable{pipe, POLLIN, 0};
    char buffer[4096];
    const ssize_t count =
        poll(&readable, 1, limit.count()) > 0 ? read(pipe, buffer, sizeof buffer) : 0;
    output.append(buffer, std::max<ssize_t>(count, 0));
    return count > 0;
}

}  // namespace support

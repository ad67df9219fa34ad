/*
 * Reads the options, plays one script from a file or standard input, and prints the statistics of
 * its frames. Errors in the script are reported here and give status 1, as do bad arguments.
 */
#include <iostream>
#include <iterator>

#include "replay/command.h"
#include "replay/driver.h"

namespace {

constexpr const char* Usage = "Usage: replay [--render] [--seed N] [--jitter N] SCRIPT\n";

uint32_t ReadSeed(const char* text) {
    // The list of arguments ends in a null pointer, which is what arrives when --seed or --jitter
    // comes last. It is read as empty text and refused below.
    const std::optional<double> seed = replay::ToNumber(text ? text : "");
    if (!seed || *seed < 0 || *seed > UINT32_MAX) {
        throw std::invalid_argument("a seed is a whole number from 0");
    }
    return static_cast<uint32_t>(*seed);
}

void Run(replay::Driver& driver, const std::string& script) {
    if (script == "-") {
        driver.RunScript(std::string(std::istreambuf_iterator<char>(std::cin), {}), "stdin");
    } else {
        driver.RunFile(script);
    }
    driver.Finish();
}

int Replay(char** arguments) {
    replay::DriverOptions options{app::GameOptions::FromEnvironment()};
    std::string script;
    for (; *arguments != nullptr; ++arguments) {
        const std::string_view argument = *arguments;
        if (argument == "--render") {
            options.render = true;
        } else if (argument == "--seed") {
            options.game.seed = ReadSeed(*++arguments);
        } else if (argument == "--jitter") {
            options.jitterSeed = ReadSeed(*++arguments);
        } else if (script.empty() && !argument.starts_with("--")) {
            script = argument;
        } else {
            // An empty script stands for wrong usage, so an unknown option or a second script
            // discards the first.
            script.clear();
            break;
        }
    }
    if (script.empty()) {
        std::cerr << Usage;
        return 1;
    }

    replay::Driver driver(options, std::cout);
    int status = 0;
    // Caught here and not in main, so that the summary is still printed for a run that failed.
    try {
        Run(driver, script);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        status = 1;
    }
    std::cout << driver.Stats().Summary() << '\n';
    return status;
}

}  // namespace

int main(int, char** argv) {
    try {
        return Replay(argv + 1);
    } catch (const std::exception& error) {
        std::cerr << "replay: " << error.what() << '\n';
        return 1;
    }
}

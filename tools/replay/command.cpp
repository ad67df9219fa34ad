/*
 * Splits a script line's arguments into words and numbers, and keeps the table that turns a
 * command's name into the function to run. Command objects fill the table as they are constructed,
 * and the driver looks up each line's first word in it.
 */
#include "replay/command.h"

#include <fmt/format.h>

#include <charconv>
#include <iomanip>
#include <map>
#include <sstream>

namespace replay {
namespace {

std::map<std::string, Command::Action, std::less<>>& Commands() {
    // Built on first use, so commands defined at namespace scope elsewhere can register in
    // whatever order their files are initialised.
    static std::map<std::string, Command::Action, std::less<>> commands;
    return commands;
}

}  // namespace

Arguments::Arguments(std::string_view written) : text(written) {
    std::istringstream input(text);
    for (std::string word; input >> std::quoted(word);) {
        words.push_back(word);
    }
}

const std::string& Arguments::Word(size_t index) const {
    if (index >= words.size()) {
        throw std::invalid_argument("an argument is missing");
    }
    return words[index];
}

double Arguments::Number(size_t index) const {
    const std::optional<double> number = ToNumber(Word(index));
    if (!number) {
        throw std::invalid_argument(fmt::format("\"{}\" is no number", Word(index)));
    }
    return *number;
}

Command::Command(std::string name, Action action) {
    Commands().emplace(std::move(name), action);
}

Command::Action Command::Find(std::string_view name) {
    const auto found = Commands().find(name);
    if (found == Commands().end()) {
        throw std::invalid_argument(fmt::format("unknown command \"{}\"", name));
    }
    return found->second;
}

std::optional<double> ToNumber(std::string_view text) {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // The whole text has to be used up: "12" gives 12, while "12px" and an empty text give
    // nothing.
    return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

}  // namespace replay

#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace replay {

class Driver;

/// What follows a command's name on its line. Double quotes hold a word with spaces together.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    size_t Count() const { return words.size(); }
    /// These throw when the argument is missing or malformed.
    const std::string& Word(size_t index) const;
    double Number(size_t index) const;
    /// Everything, as it was written.
    const std::string& Text() const { return text; }

private:
    std::string text;
    std::vector<std::string> words;
};

/// Adds a command to the scripts' language. Define one at namespace scope. It fails by throwing.
struct Command {
    using Action = void (*)(Driver& driver, const Arguments& arguments);

    Command(std::string name, Action action);
    /// Throws when there is no such command.
    static Action Find(std::string_view name);
};

/// The number that `text` is, all of it.
std::optional<double> ToNumber(std::string_view text);

}  // namespace replay

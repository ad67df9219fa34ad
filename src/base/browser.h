#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace base {

/// Opens web pages. Addresses often come from a server, so only http and https ones get through.
class Browser {
public:
    /// Shows an address that has passed the check; false when it could not.
    using Launcher = std::function<bool(const std::string& url)>;

    /// The program passes LaunchSystemBrowser; a test passes something that takes notes.
    explicit Browser(Launcher launcher);

    /// Logs a warning and gives false when the address is refused or nothing opens it.
    bool Open(std::string_view url) const;

private:
    Launcher launcher;
};

/// Starts xdg-open, without a shell, and does not wait for it.
bool LaunchSystemBrowser(const std::string& url);

}  // namespace base

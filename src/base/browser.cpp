#include "base/browser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "base/log.h"
#include "base/url.h"

namespace base {

Browser::Browser(Launcher launcher) : launcher(std::move(launcher)) {}

bool Browser::Open(std::string_view url) const {
    // The address stays out of the log: its query may hold a login token.
    const auto host = WebUrlHost(url);
    if (!host) {
        LogWarning("Refused to open an address that is not http or https");
        return false;
    }
    if (!launcher(EscapeUrl(url))) {
        LogWarning("No browser could be started for a page on {}", *host);
        return false;
    }
    return true;
}

bool LaunchSystemBrowser(const std::string& url) {
    std::string program = "xdg-open";
    std::string address = url;
    char* arguments[] = {program.data(), address.data(), nullptr};

    // The browser outlives the game, and must not keep its sockets and devices open.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        return false;
    }

    // xdg-open may last as long as the browser does, so it is reaped on the side.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace base

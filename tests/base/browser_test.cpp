/*
 * Checks that Browser hands on web addresses alone, escaped, and that the system launcher passes
 * them as one plain argument. The first test records what reaches a fake launcher, and the second
 * puts a script in the place of xdg-open.
 */
#include "base/browser.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>

#include "support/temp_folder.h"

namespace base {
namespace {

TEST(Browser, OpensWebAddressesOnly) {
    std::vector<std::string> opened;
    const Browser browser([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    // Includes an address without a host, one with a leading space, and "httpx", which merely
    // begins like a permitted scheme.
    for (const char* url : {"", "file:///etc/passwd", "javascript:alert(1)", "--help", "http://",
                            "example.test", " http://example.test", "httpx://example.test"}) {
        EXPECT_FALSE(browser.Open(url)) << url;
    }
    EXPECT_TRUE(browser.Open("HTTPS://example.test/a b?c=1#d"));
    // A single element also proves that none of the refused addresses reached the launcher.
    EXPECT_THAT(opened, testing::ElementsAre("HTTPS://example.test/a%20b?c=1#d"));
}

TEST(Browser, NoShellSeesTheAddress) {
    const support::TempFolder folder;
    // Copied, because setenv may invalidate the pointer that getenv returned.
    const std::string searchPath = std::getenv("PATH");
    // With an empty folder as the whole search path there is no opener to find, so Open must fail.
    setenv("PATH", folder.Path().c_str(), 1);
    const Browser browser(LaunchSystemBrowser);
    const std::string url = "http://example.test/?a=$(id)&b=';'";
    EXPECT_FALSE(browser.Open(url));

    const auto opener = folder.Write("xdg-open", "#!/bin/sh\necho \"$# $1\" >\"$0.pipe\"\n");
    const std::string pipe = opener.string() + ".pipe";
    chmod(opener.c_str(), 0700);
    // Opening a named pipe waits for the other end, so the test needs no polling for the script's
    // output.
    mkfifo(pipe.c_str(), 0600);
    const bool launched = browser.Open(url);
    // Restored before the assertion, which would leave the test at once on a failure.
    setenv("PATH", searchPath.c_str(), 1);
    ASSERT_TRUE(launched);

    std::string arguments;
    std::getline(std::ifstream(pipe), arguments);
    EXPECT_EQ(arguments, "1 " + url);
}

}  // namespace
}  // namespace base

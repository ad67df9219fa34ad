/*
 * Logs one warning past a listener that itself logs and then throws, and expects a second listener
 * to receive just that warning.
 */
#include "base/log.h"

#include <gmock/gmock.h>

#include "support/log_capture.h"

namespace base {
namespace {

TEST(Log, AListenerThatLogsOrThrowsDisturbsNoOther) {
    const LogListener unruly([](LogLevel, std::string_view) {
        LogError("from inside");
        throw std::runtime_error("broken listener");
    });
    const support::LogCapture log;

    LogWarning("{} of {}", 1, 2);

    EXPECT_THAT(log.Lines(), testing::ElementsAre("1 of 2"));
}

}  // namespace
}  // namespace base

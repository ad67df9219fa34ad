/*
 * Reads the facts of the machine that runs the test, and so checks mostly their form and lower
 * bounds, not fixed values.
 */
#include "base/device_facts.h"

#include <gmock/gmock.h>

namespace base {
namespace {

TEST(DeviceFacts, DescribeThisMachine) {
    setenv("LC_ALL", "pl_PL.UTF-8", 1);
    const DeviceFacts facts = ReadDeviceFacts();
    unsetenv("LC_ALL");

    EXPECT_THAT(facts.uniqueId, testing::MatchesRegex("[0-9a-f]{40}"));
    EXPECT_EQ(facts.uniqueId, ReadDeviceFacts().uniqueId);
    // The encoding after the dot is dropped.
    EXPECT_EQ(facts.language, "pl_PL");
    EXPECT_THAT(facts.processorType, testing::MatchesRegex("[[:alnum:]].*"));
    // A raw line such as NAME="value" would fail this pattern.
    EXPECT_THAT(facts.operatingSystem, testing::MatchesRegex("[^\"=]+"));
    EXPECT_GT(facts.processorCount, 0);
    EXPECT_GT(facts.memoryMegabytes, 64);
    EXPECT_THAT(facts.ipv4Addresses, testing::Contains("127.0.0.1"));
}

}  // namespace
}  // namespace base

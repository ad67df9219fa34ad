/*
 * Runs SettingsStore against a real file in a temporary folder and opens the path again with
 * another store to see what reached the disk. Failures are injected through the FileCalls object
 * given to the constructor.
 */
#include "base/settings_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "support/failing_file_calls.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace base {
namespace {

namespace fs = std::filesystem;

class SettingsStoreTest : public testing::Test {
protected:
    support::LogCapture log;
    support::TempFolder folder;
    // Initialised from folder, which therefore has to be declared before it.
    fs::path path = folder.Path() / "data/settings.json";
};

TEST_F(SettingsStoreTest, ChangesOutliveTheProgramAndStayPrivate) {
    SettingsStore store(path);
    store.Set("name", "玩家 \"1\"\n");
    store.Set("empty", "");
    store.Set("gone", "x");
    store.Remove("gone");

    const SettingsStore next(path);
    EXPECT_EQ(next.Get("name"), "玩家 \"1\"\n");
    // A stored empty value counts as present, so the fallback is not used.
    EXPECT_EQ(next.Get("empty", "fallback"), "");
    EXPECT_FALSE(next.Has("gone"));
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SettingsStoreTest, ADamagedStoreIsSetAside) {
    folder.Write("data/settings.json", R"({"a":"1","b":[]})");
    SettingsStore store(path);
    // The array under b spoils the whole file, so the well-formed a is not taken over either.
    EXPECT_FALSE(store.Has("a"));
    store.Set("c", "3");
    EXPECT_EQ(ReadFile(path.string() + ".damaged"), R"({"a":"1","b":[]})");
}

TEST_F(SettingsStoreTest, AFailedWriteIsLoggedAndMadeUpForByTheNext) {
    support::FailingFileCalls calls;
    SettingsStore store(path, calls);
    calls.FailAfter(1);
    store.Set("a", "1");
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    EXPECT_EQ(store.Get("a"), "1");

    // Setting an unchanged value must still write here; skipping it would leave the file without
    // a.
    store.Set("a", "1");
    EXPECT_EQ(SettingsStore(path).Get("a"), "1");
}

/// Ends the process half-way through the first write, with no chance to clean up.
class DyingFileCalls final : public FileCalls {
    ssize_t Write(int file, const void* buffer, std::size_t size) override {
        FileCalls::Write(file, buffer, size / 2);
        _exit(9);
    }
};

TEST_F(SettingsStoreTest, AKillDuringAWriteLeavesTheOldContent) {
    SettingsStore(path).Set("a", "old");
    DyingFileCalls calls;
    // The statement runs in a child process, so the test survives the exit and can read the file
    // left behind.
    EXPECT_EXIT(SettingsStore(path, calls).Set("a", "new"), testing::ExitedWithCode(9), "");
    EXPECT_EQ(SettingsStore(path).Get("a"), "old");
}

}  // namespace
}  // namespace base

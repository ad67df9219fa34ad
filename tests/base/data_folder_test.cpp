/*
 * Checks the tidying of the data folder at a start: temporary files whose writer is gone are
 * removed, and what remains is restricted to its owner. A temporary file names its writer by
 * thread id before the ".tmp", so the tests make names with dead, living and reused ids. Links are
 * the second concern: one inside the folder is not followed, while the folder itself may be one.
 */
#include "base/data_folder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/files.h"
#include "support/temp_folder.h"

namespace base {
namespace {

namespace fs = std::filesystem;

// Uses lstat, so a link would show its own mode, and the mask drops the file type from the result.
mode_t ModeOf(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

/// A thread of another process that is alive for as long as this is.
class OtherProcess {
public:
    // Both processes return from fork here. The child stays in the constructor until it is killed,
    // so it does not run the rest of the test.
    OtherProcess() : id(fork()) {
        if (id == 0) {
            pause();
            _exit(0);
        }
    }
    ~OtherProcess() {
        kill(id, SIGKILL);
        // Reaps the child, which would otherwise remain as a zombie and keep its id in use.
        waitpid(id, nullptr, 0);
    }
    const pid_t id;
};

TEST(DataFolder, AStartRemovesTheTemporaryFilesOfDeadWritersOnly) {
    const support::TempFolder data;
    const OtherProcess writer;
    // Beyond the largest thread id that Linux hands out.
    const std::string dead = "4294967";
    // The third name carries the id of the calling thread, which is alive. It is stale all the
    // same: ids are reused, and the thread that is tidying is not in the middle of a write.
    const std::vector<fs::path> stale = {
        data.Write("anonymity/save/save.dat." + dead + ".tmp", "half"),
        data.Write(fmt::format(".0f8fad5b-d9cb-469f-a165-70867728950e.{}.tmp.{}.tmp", dead, dead),
                   "a staged batch"),
        data.Write(fmt::format("settings.json.{}.tmp", gettid()), "of an earlier run"),
    };
    // A living writer's file stays, and so do names without an id or with one that is not a plain
    // number, such as "12ab".
    const std::vector<fs::path> kept = {
        data.Write("anonymity/save/save.dat", "whole"),
        data.Write(fmt::format("settings.json.{}.tmp", writer.id), "being written"),
        data.Write("notes.tmp", "not ours"),
        data.Write("a.12ab.tmp", "not ours either"),
    };

    TidyDataFolder(data.Path());
    for (const fs::path& path : stale) {
        EXPECT_FALSE(fs::exists(path)) << path;
    }
    for (const fs::path& path : kept) {
        EXPECT_TRUE(fs::exists(path)) << path;
    }
}

TEST(DataFolder, EverythingInItBecomesTheOwnersAloneAndNothingBeyondIt) {
    const support::TempFolder root;
    const fs::path data = root.Path() / "data";
    const fs::path save = root.Write("data/user/save/save.dat", "progress");
    const fs::path outside = root.Write("elsewhere.txt", "not the game's");
    fs::create_symlink(outside, data / "link");
    // Set explicitly, because the modes at creation depend on the umask of whoever runs the tests.
    for (const fs::path& path : {data, data / "user", data / "user/save"}) {
        chmod(path.c_str(), 0755);
    }
    chmod(save.c_str(), 0644);
    chmod(outside.c_str(), 0644);

    TidyDataFolder(data);
    EXPECT_EQ(ModeOf(data), 0700u);
    EXPECT_EQ(ModeOf(data / "user/save"), 0700u);
    EXPECT_EQ(ModeOf(save), 0600u);
    // The link inside the folder leads here, so a changed mode would mean that it was followed.
    EXPECT_EQ(ModeOf(outside), 0644u);

    // The folders that are made on the way to the new file must be closed to others as well.
    ReplaceFile(data / "new/deeper/file", "x", FileAccess::OwnerOnly);
    EXPECT_EQ(ModeOf(data / "new"), 0700u);
    EXPECT_EQ(ModeOf(data / "new/deeper"), 0700u);
    EXPECT_EQ(ModeOf(data / "new/deeper/file"), 0600u);
}

TEST(DataFolder, OneThatWasMovedAndLinkedToIsTidiedWhereItIs) {
    const support::TempFolder root;
    const fs::path moved = root.Path() / "other disk/emberline";
    const fs::path save = root.Write("other disk/emberline/user/save/save.dat", "progress");
    const fs::path stale = root.Write("other disk/emberline/settings.json.4294967.tmp", "half");
    chmod(moved.c_str(), 0755);
    chmod(save.c_str(), 0644);
    const fs::path data = root.Path() / "data";
    // Here the link is the data folder itself, and tidying has to go through it to the real place
    // and leave the link standing.
    fs::create_directory_symlink(moved, data);

    TidyDataFolder(data);
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_EQ(ModeOf(moved), 0700u);
    EXPECT_EQ(ModeOf(save), 0600u);
    EXPECT_TRUE(fs::is_symlink(data));
}

}  // namespace
}  // namespace base

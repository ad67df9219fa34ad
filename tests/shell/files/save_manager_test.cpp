/*
 * Runs SaveManager against a temporary data folder through file calls that can be told to fail at
 * a chosen point. The fixture is built anew for each test, so a test starts with no files and a
 * manager that has loaded nothing. Checks look at the result from outside, by listing the folder,
 * reading raw bytes or loading through a second manager that does not use the failing calls.
 * Together they cover first start, separate users, interrupted saves, damaged and unreadable
 * files, and user ids that are awkward as folder names.
 */
#include "shell/files/save_manager.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <set>

#include "shell/files/user_folder.h"
#include "support/failing_file_calls.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace shell {
namespace {

namespace fs = std::filesystem;
using testing::UnorderedElementsAre;

SaveFile SaveWithPassedChapter(int chapter) {
    SaveFile save = SaveFile::Default();
    save.passedChapter = chapter;
    return save;
}

class SaveManagerTest : public testing::Test {
protected:
    // Paths come back relative to the root and in no fixed order, hence the UnorderedElementsAre
    // in the checks.
    static std::vector<std::string> Entries(const fs::path& root) {
        std::vector<std::string> entries;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            entries.push_back(entry.path().lexically_relative(root));
        }
        return entries;
    }

    // The manager is built from data and calls, and members are built in the order they are
    // declared, so it has to stay last.
    support::LogCapture log;
    support::TempFolder data;
    support::FailingFileCalls calls;
    SaveManager manager{data.Path(), calls};
};

TEST_F(SaveManagerTest, AFirstStartCreatesTheThreeFiles) {
    const DeviceRelateInfo polish{.language = LanguageEnum::pl_pl};
    EXPECT_EQ(manager.Load(), SaveFile::Default());
    EXPECT_EQ(manager.LoadDeviceRelateInfo(polish), polish);
    EXPECT_TRUE(manager.LoadAntiAddictionInfo().Records.empty());

    EXPECT_THAT(Entries(data.Path()),
                UnorderedElementsAre("anonymity", "anonymity/save", "anonymity/save/save.dat",
                                     "anonymity/save/anti-addiction.dat", "device-relate",
                                     "device-relatedevice-relate.dat"));
    // The default passed here is empty, so Polish can only have come from the file the first
    // manager wrote.
    EXPECT_EQ(SaveManager(data.Path()).LoadDeviceRelateInfo({}), polish);
    // One message for each of the three missing files; the second manager finds its file and adds
    // none.
    EXPECT_EQ(log.Count("未找到"), 3);
}

TEST_F(SaveManagerTest, EachUserHasOwnFilesAndAllShareTheDeviceFile) {
    const AntiAddictionRecords records{{{"pelorin__42", {.UserID = "pelorin__42"}}}};
    manager.Save(SaveWithPassedChapter(2));
    manager.SaveAntiAddictionInfo(records);
    manager.SaveDeviceRelateInfo({.confirmedPrivacy = true});

    // RefreshSavePath alone changes the user: the save and the play records now come from the new
    // folder and start empty, while the device file stays the same.
    manager.RefreshSavePath(manager.SaveFolderOf("pelorin__42"));
    EXPECT_EQ(manager.SAVEPATH(), data.Path() / "pelorin__42/save/save.dat");
    EXPECT_EQ(manager.Load().passedChapter, 0);
    EXPECT_TRUE(manager.LoadAntiAddictionInfo().Records.empty());
    EXPECT_TRUE(manager.LoadDeviceRelateInfo({}).confirmedPrivacy);

    manager.RefreshSavePath(manager.SaveFolderOf(AnonymousUser));
    EXPECT_EQ(manager.Load().passedChapter, 2);
    EXPECT_EQ(manager.LoadAntiAddictionInfo(), records);
}

TEST_F(SaveManagerTest, WhicheverStepOfASaveFailsTheOldOrTheNewSaveIsThere) {
    int failures = 0;
    // FailAfter(step) lets that many calls through and fails the next. Step 0 fails the open, step
    // 6 the rename; at step 7 nothing fails, so the loop ends with seven failures counted.
    for (int step = 0;; ++step) {
        // A separate manager puts chapter 1 back, so its own writes do not use up the calls that
        // are being counted.
        SaveManager(data.Path()).Save(SaveWithPassedChapter(1));
        calls.FailAfter(step);
        int expected = 2;
        try {
            manager.Save(SaveWithPassedChapter(2));
        } catch (const base::FileError&) {
            expected = 1;
            ++failures;
        }
        EXPECT_EQ(SaveManager(data.Path()).Load().passedChapter, expected) << step;
        // A failed save must also clear up after itself: a leftover temporary file would show
        // here.
        EXPECT_THAT(Entries(manager.SAVEFOLDERPATH()), UnorderedElementsAre("save.dat")) << step;
        if (!calls.HasFailed()) {
            break;
        }
    }
    EXPECT_EQ(failures, 7) << "open, three writes, sync, close, rename";
}

TEST_F(SaveManagerTest, EachDamagedFileIsKeptAndTheGameGoesOn) {
    // The second damaged file must not replace the first one kept, so it gets the suffix -2.
    for (const char* content : {"first", "second"}) {
        data.Write("anonymity/save/save.dat", content);
        EXPECT_EQ(manager.Load(), SaveFile::Default());
    }
    EXPECT_EQ(base::ReadFile(manager.SAVEFOLDERPATH() / "save.dat.damaged"), "first");
    EXPECT_EQ(base::ReadFile(manager.SAVEFOLDERPATH() / "save.dat.damaged-2"), "second");
    EXPECT_EQ(log.Count("is damaged"), 2);
}

TEST_F(SaveManagerTest, AFileThatCouldNotBeReadIsNeverMovedOrOverwritten) {
    manager.Save(SaveWithPassedChapter(8));
    const auto precious = base::ReadFile(manager.SAVEPATH());

    // The open or the read fails, as for a file of mode 000 or a disk with a bad sector.
    for (const int passing : {0, 1}) {
        // With 0 the open itself fails, with 1 the open passes and the read fails.
        calls.FailAfter(passing);
        EXPECT_EQ(manager.Load(), SaveFile::Default());
        // After a load that could not read the file, both saves return without throwing and
        // without touching it.
        manager.Save(SaveWithPassedChapter(1));
        manager.Save(SaveWithPassedChapter(2));
        EXPECT_EQ(base::ReadFile(manager.SAVEPATH()), precious) << "the next start may read it";
        EXPECT_THAT(Entries(manager.SAVEFOLDERPATH()), UnorderedElementsAre("save.dat"));
    }
    EXPECT_EQ(log.Count("nothing is saved over it"), 2) << "once for each time it was read";

    // The load works again now, and a successful load lifts the ban, so chapter 9 can be saved.
    EXPECT_EQ(manager.Load().passedChapter, 8);
    manager.Save(SaveWithPassedChapter(9));
    EXPECT_EQ(manager.Load().passedChapter, 9);
}

TEST_F(SaveManagerTest, NeitherAPipeNorABlockedFolderStopsTheStart) {
    // Opening a pipe for reading normally blocks until a writer comes, so a plain open would hang
    // the start here.
    ASSERT_EQ(mkfifo(manager.DEVICE_SAVEPATH().c_str(), 0600), 0);
    data.Write("anonymity", "a file where the folder should be");

    EXPECT_EQ(manager.LoadDeviceRelateInfo({}), DeviceRelateInfo());
    EXPECT_EQ(manager.Load(), SaveFile::Default());
    EXPECT_EQ(log.TakeErrors().size(), 1u);

    // Loading gets over the blocked folder with defaults, but saving passes the error on to its
    // caller.
    EXPECT_THROW(manager.SaveAntiAddictionInfo({}), base::FileError);
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

TEST_F(SaveManagerTest, NoIdLeavesTheDataFolderOrSharesAFolder) {
    for (const char* ordinary : {"pelorin__42", "bili__a.b@c", "9f-3C 玩家", "50%", "a..b"}) {
        EXPECT_EQ(UserFolderName(ordinary), ordinary);
    }
    // The program's own files and folders lie beside the users'.
    for (const char* taken : {"device-relate", "local-service", "narwensdk-cs", "settings.json",
                              "settings.json.4242.tmp"}) {
        EXPECT_NE(UserFolderName(taken), taken);
    }
    // These are names with a meaning in a path, near twins such as "a" and "a/", and an id equal
    // to the folder name made for "..". The explicit length 3 keeps the zero byte, without which
    // the string would be just "a". The two long ids differ only in length, so simply cutting them
    // to a file system's name limit would give both one folder.
    const std::string ids[] = {"",
                               ".",
                               "..",
                               "../x",
                               "/tmp/x",
                               "a/b",
                               "a\\b",
                               "a_b",
                               "a",
                               "a/",
                               "a/../a",
                               std::string("a\0b", 3),
                               UserFolderName(".."),
                               std::string(300, 'x'),
                               std::string(301, 'x'),
                               "device-relatedevice-relate.dat"};
    std::set<fs::path> folders;
    for (const std::string& id : ids) {
        manager.RefreshSavePath(manager.SaveFolderOf(id));
        manager.Save(SaveFile::Default());
        // The canonical path has links and dots resolved, so its parent shows where the folder
        // really lies.
        const fs::path folder = fs::canonical(manager.SAVEFOLDERPATH()).parent_path();
        EXPECT_EQ(folder.parent_path(), fs::canonical(data.Path())) << id;
        EXPECT_TRUE(folders.insert(folder).second) << id;
    }
    // The last id equals the device file's name; had it become a folder of that name, this write
    // would fail.
    EXPECT_NO_THROW(manager.SaveDeviceRelateInfo({}));
}

}  // namespace
}  // namespace shell

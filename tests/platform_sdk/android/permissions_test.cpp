/*
 * Runs the permission calls against a test app, before and after StartJava. Without Java a check
 * answers Granted; once it has started, the answer comes from what was asked before, kept in
 * permissions.properties in the data folder. That file is how a grant outlives a second StartJava,
 * and how a test can plant a denial.
 */
#include "engine/android/permissions.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "base/files.h"
#include "engine/java/start_java.h"
#include "support/engine/test_app.h"

namespace engine {
namespace {

constexpr const char* Storage = "android.permission.WRITE_EXTERNAL_STORAGE";

TEST(Permissions, OnlyTheAndroidProgramAsksAndTheAnswerIsRemembered) {
    support::TestApp app;
    EXPECT_EQ(CheckPermission(Storage), PermissionState::Granted);

    StartJava();
    EXPECT_EQ(CheckPermission(Storage), PermissionState::ShouldAsk);
    EXPECT_EQ(RequestPermission(Storage), PermissionState::Granted);

    StartJava();
    EXPECT_EQ(CheckPermission(Storage), PermissionState::Granted);
}

TEST(Permissions, TheAnswersAreTheOwnersAlone) {
    support::TestApp app;
    StartJava();
    const std::filesystem::path folder = App().Options().dataFolder;
    // With the folder gone, the request has to create it anew, so both modes checked below come
    // from the code under test.
    std::filesystem::remove_all(folder);
    EXPECT_EQ(RequestPermission(Storage), PermissionState::Granted);

    for (const auto& [path, mode] :
         {std::pair(folder, 0700u), {folder / "permissions.properties", 0600u}}) {
        struct stat status {};
        ASSERT_EQ(stat(path.c_str(), &status), 0) << path;
        EXPECT_EQ(status.st_mode & 07777, mode) << path;
    }
}

TEST(Permissions, ARefusalForGoodIsUndoneOnlyInTheSettings) {
    support::TestApp app;
    // Written before StartJava, so the denial is already on record when Java starts.
    base::ReplaceFile(App().Options().dataFolder / "permissions.properties",
                      std::string(Storage) + "=denied");
    StartJava();
    EXPECT_EQ(RequestPermission(Storage), PermissionState::Denied);
    OpenApplicationSettings();
    EXPECT_EQ(CheckPermission(Storage), PermissionState::Granted);
}

}  // namespace
}  // namespace engine

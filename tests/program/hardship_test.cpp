// The game goes on, and says what is wrong, when the machine or the servers let it down.

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "local_service/local_service.h"
#include "support/game/playtest.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr std::string_view AllowEveryError = "allow \"\"";
constexpr std::string_view PassTheFirstLevel = R"(
    tap submit
    include Level1-1.replay
    until GameManager.IsLoading == false)";

/// While it lives, no file of this process can grow.
class FullDisk {
public:
    FullDisk() {
        // By default SIGXFSZ ends the process. Ignored, it leaves a write beyond the limit to fail
        // with an error code, which the game can log.
        signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit drops to 0. The hard one stays, because an unprivileged process
        // could not raise it again, and the destructor has to put the old soft limit back.
        const rlimit nothing{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before{};
};

TEST(Hardship, AFullDiskIsLoggedAndLeavesTheSaveAsItWas) {
    support::Playtest game;
    game.Play("include menus/first-launch.replay \n call GameManager.SoundVolume 0.5");
    {
        // The limit holds for this block only, so that the restart below can write files again.
        const FullDisk full;
        game.Play(AllowEveryError);
        game.Play(PassTheFirstLevel);
        EXPECT_THAT(game.log.Errors(), Contains(HasSubstr("save.dat")));
    }
    game.Restart();
    // The volume was set before the disk was full, so finding it after the restart shows that the
    // failed writes did not spoil the earlier save.
    game.Play("include menus/launch.replay \n expect GameManager.SoundVolume == 0.5");
}

TEST(Hardship, WithoutAnyWritableFolderTheGameCanStillBePlayed) {
    support::Playtest game;
    // Permissions would not stop root, but a file where the folder should be stops everybody.
    std::filesystem::remove_all(game.DataFolder());
    // The folder has to be gone first, since a directory cannot be opened for writing. The stream
    // is a temporary, so the file is closed before the game plays on.
    std::ofstream(game.DataFolder()) << "in the way";
    game.Play(AllowEveryError);
    game.Restart();

    game.Play(AllowEveryError);
    game.Play("include menus/first-launch.replay");
    game.Play(PassTheFirstLevel);
    EXPECT_THAT(game.log.Errors(), Contains(HasSubstr("/save: Not a directory")));
}

TEST(Hardship, PlayGoesOnWhenTheServersAreGone) {
    support::Playtest game;
    game.Play("include menus/first-launch.replay");
    engine::The<local_service::LocalService>().Break("");
    game.Play(AllowEveryError);
    game.Play(PassTheFirstLevel);
    game.Play("mash 60 \n expect quitting == false");
    // Without this, the test would also pass if the break had gone unnoticed.
    EXPECT_THAT(game.log.Errors(), Not(testing::IsEmpty()));
}

/// Connections to a local address that never send a byte.
class Flood {
public:
    Flood(const std::string& url, int count) {
        const sockaddr_in address{.sin_family = AF_INET,
                                  .sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1))),
                                  .sin_addr = {htonl(INADDR_LOOPBACK)}};
        for (int connection = 0; connection < count; ++connection) {
            sockets.push_back(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
            ::connect(sockets.back(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
        }
    }
    ~Flood() {
        for (const int socket : sockets) {
            ::close(socket);
        }
    }

private:
    std::vector<int> sockets;
};

TEST(Hardship, AFloodOfLocalConnectionsTakesFewThreadsAndPlayGoesOn) {
    support::Playtest game;
    game.Play("include menus/first-launch.replay \n call GameManager.SoundVolume 0.5");
    // The connections stay open until the test ends, so the restart and the second launch have to
    // cope with them too.
    const Flood flood(engine::The<local_service::LocalService>().Url(), 1000);
    game.Play(AllowEveryError);
    game.Play(PassTheFirstLevel);
    // Linux lists one entry here for each thread of the process, so a thread per connection would
    // far exceed the limit.
    EXPECT_LT(std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}), 100);
    game.Restart();
    game.Play("include menus/launch.replay \n expect GameManager.SoundVolume == 0.5");
}

TEST(Hardship, NoOtherUserCanReadAnyOfThePlayersFiles) {
    support::Playtest game;
    // Stored batches of events name the device, the account and the address.
    engine::The<local_service::LocalService>().Break("/bisdk/batchpush");
    game.Play(AllowEveryError);
    game.Play("include menus/first-launch.replay \n call GameManager.PassedChapter 2 \n wait 15");

    // Looked at between two runs, since each start mends what it finds.
    int files = 0;
    game.Restart([&] {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(game.DataFolder())) {
            struct stat status {};
            // `lstat` looks at a link itself, not at its target. A failed assertion leaves only
            // this lambda, and the test goes on after the restart.
            ASSERT_EQ(lstat(entry.path().c_str(), &status), 0);
            const mode_t owners = S_ISDIR(status.st_mode) ? 0700 : 0600;
            // The mask drops the file type but keeps the special bits: a file of mode 0100644
            // compares as 0644 and fails against 0600.
            EXPECT_EQ(status.st_mode & 07777, owners) << entry.path();
            files += S_ISREG(status.st_mode);
        }
    });
    EXPECT_TRUE(std::filesystem::exists(game.DataFolder() / "narwensdk-cs/deviceid.txt"));
    // An almost empty folder would pass the loop above without proving anything.
    EXPECT_GE(files, 8) << "saves, device file and id, settings, service files, batches";
}

}  // namespace

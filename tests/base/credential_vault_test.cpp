/*
 * Checks how the vault protects logins with a key from the desktop keyring or, failing that, from
 * a file. A new vault over the same file and keyring state plays the part of another run of the
 * program, so what one run protects must be readable in a later one. The last test leaves the fake
 * keyring and tries the real client in a process of its own.
 */
#include "base/credential_vault.h"

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/un.h>

#include "base/files.h"
#include "support/temp_folder.h"

namespace base {
namespace {

namespace fs = std::filesystem;

// Lives outside the fake, because each vault owns and destroys its keyring while the stored entry
// has to last from run to run.
struct KeyringState {
    std::optional<std::string> entry;
    bool answers = true;
    int reads = 0;
};

class FakeKeyring final : public Keyring {
public:
    explicit FakeKeyring(KeyringState& state) : state(state) {}

    std::optional<std::string> Read() override {
        ++state.reads;
        if (!state.answers) {
            throw KeyringError("no answer");
        }
        return state.entry;
    }

    void Write(const std::string& secret) override { state.entry = secret; }

private:
    KeyringState& state;
};

class Vault : public testing::Test {
protected:
    CredentialVault NewRun() {
        return CredentialVault(keyFile, std::make_unique<FakeKeyring>(keyring));
    }

    support::TempFolder folder;
    // Must be declared after the folder, whose path its initializer uses.
    fs::path keyFile = folder.Path() / "data/credentials.key";
    KeyringState keyring;
};

TEST_F(Vault, WithoutAKeyringTheKeyIsInAFileOfTheOwners) {
    const std::string stored = CredentialVault(keyFile).Protect("my token");
    EXPECT_THAT(stored, testing::MatchesRegex("[A-Za-z0-9+/=:]+"));
    EXPECT_EQ(fs::status(keyFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    CredentialVault later(keyFile);
    EXPECT_EQ(later.Reveal(stored), "my token");
    // Text that Protect did not make is given back as it is, while a protected text that was cut
    // short gives nothing.
    EXPECT_EQ(later.Reveal("stored in the clear"), "stored in the clear");
    EXPECT_EQ(later.Reveal(stored.substr(0, stored.size() - 4)), std::nullopt);
}

// The first login is sealed under the keyring's key and the second under the file's, and a later
// run must be able to open both.
TEST_F(Vault, AKeyringThatComesAndGoesLosesNoLogin) {
    const std::string first = NewRun().Protect("first");
    EXPECT_FALSE(fs::exists(keyFile));

    keyring.answers = false;
    keyring.reads = 0;
    CredentialVault without = NewRun();
    EXPECT_EQ(without.Reveal(first), std::nullopt);
    const std::string second = without.Protect("second");
    // Reveal and Protect both needed a key, yet the silent keyring was asked once.
    EXPECT_EQ(keyring.reads, 1);

    keyring.answers = true;
    CredentialVault again = NewRun();
    // Protecting something first shows that the returning keyring does not make the vault replace
    // either of the older keys.
    again.Protect("third");
    EXPECT_EQ(again.Reveal(first), "first");
    EXPECT_EQ(again.Reveal(second), "second");
}

TEST_F(Vault, SurvivesAKeyFileThatIsDamagedOrCannotBeMade) {
    const std::string old = CredentialVault(keyFile).Protect("old");
    folder.Write("data/credentials.key", "abcd");
    CredentialVault vault(keyFile);
    EXPECT_EQ(vault.Reveal(old), std::nullopt);
    const std::string fresh = vault.Protect("new");
    EXPECT_EQ(CredentialVault(keyFile).Reveal(fresh), "new");
    // The unusable file is moved aside rather than overwritten. The folder below meets a name that
    // is taken and so becomes ".damaged-2".
    EXPECT_EQ(ReadFile(keyFile.string() + ".damaged"), "abcd");

    std::filesystem::remove(keyFile);
    std::filesystem::create_directories(keyFile / "a folder in its place");
    const std::string sealed = CredentialVault(keyFile).Protect("after a folder");
    EXPECT_EQ(CredentialVault(keyFile).Reveal(sealed), "after a folder");
    EXPECT_TRUE(std::filesystem::is_directory(keyFile.string() + ".damaged-2"));

    // The key file is a regular file again here, so nothing can be stored below it. The key then
    // lasts as long as this vault object, which is why the same one reveals the text.
    CredentialVault homeless(keyFile / "below a file");
    const std::string fleeting = homeless.Protect("for now");
    EXPECT_NE(fleeting, "for now");
    EXPECT_EQ(homeless.Reveal(fleeting), "for now");
}

/// Asks the real keyring client on a bus that accepts and never speaks, and ends the process,
/// since the call that was left behind never returns.
[[noreturn]] void AskASilentBus(const fs::path& path) {
    sockaddr_un address{.sun_family = AF_UNIX};
    // One byte less than the field holds, so that the zero from the initializer still ends the
    // path.
    path.string().copy(address.sun_path, sizeof address.sun_path - 1);
    const int bus = socket(AF_UNIX, SOCK_STREAM, 0);
    // Nobody calls accept: the kernel completes the connection from the backlog, and the client
    // then waits for an answer that does not come.
    if (bind(bus, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        listen(bus, 1) == 0) {
        setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + path.string()).c_str(), 1);
        try {
            MakeDesktopKeyring(std::chrono::milliseconds(50))->Read();
        } catch (const KeyringError& error) {
            std::fputs(error.what(), stderr);
        }
    }
    std::_Exit(0);
}

TEST_F(Vault, TheDesktopKeyringGivesUpOnASilentBus) {
    // The exit test runs in a child process, which keeps the changed bus address and the abandoned
    // call away from the other tests. The text is matched against what the child wrote to stderr,
    // so a failed bind, which writes nothing, fails the test too.
    EXPECT_EXIT(AskASilentBus(folder.Path() / "bus"), testing::ExitedWithCode(0),
                "no answer in time");
}

}  // namespace
}  // namespace base

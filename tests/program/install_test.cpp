// The desktop program as an install leaves it: under a prefix of its own, away from the build.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

#include "base/files.h"
#include "support/process.h"
#include "support/source_folder.h"
#include "support/temp_folder.h"
#include "support/window_driver.h"

namespace {

namespace fs = std::filesystem;
using support::Process;

fs::path BuildFolder() {
    return support::ProgramPath("").parent_path().parent_path();
}

/// A shell script run with arguments in a view of the files of its own, which its mounts change.
std::vector<std::string> InAMountOfItsOwn(const std::string& script,
                                          const std::vector<std::string>& arguments) {
    // Root has its own mount namespace without a user namespace, which a chroot denies.
    std::vector<std::string> command = {"unshare", "--mount"};
    if (geteuid() != 0) {
        command.insert(command.begin() + 1, {"--user", "--map-root-user"});
    }
    command.insert(command.end(), {"sh", "-c", script, "sh"});
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

/// `cmake --install` of this build into a new folder.
class Installed {
public:
    Installed() {
        Process install({"cmake", "--install", BuildFolder(), "--prefix", prefix.Path()});
        if (install.Wait() != 0) {
            throw std::runtime_error("the install failed:\n" + install.Output());
        }
        fs::create_symlink(prefix.Path() / "bin/emberline", launcher.Path() / "emberline");
    }

    fs::path operator/(const fs::path& file) const { return prefix.Path() / file; }

    /// Every file, relative to the prefix.
    std::vector<std::string> Files() const {
        std::vector<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(prefix.Path())) {
            if (!entry.is_directory()) {
                files.push_back(fs::relative(entry.path(), prefix.Path()));
            }
        }
        return files;
    }

    /// Runs the installed program where neither the build nor the sources can be seen, and the
    /// prefix cannot be written to, not even by root, as under a system's read-only "/usr". It is
    /// started by a relative path through a link in another folder, as a launcher or a link in
    /// "~/bin" would, so that only the program's own place can lead it to its files.
    std::vector<std::string> Command() const {
        const std::string script = R"(set -e
            mount -t tmpfs hidden "$1"
            mount -t tmpfs hidden "$2"
            mount --bind "$3" "$3"
            mount -o remount,bind,ro "$3"
            cd "$4"
            exec ./emberline)";
        return InAMountOfItsOwn(
            script, {BuildFolder(), support::SourceFolder(), prefix.Path(), launcher.Path()});
    }

private:
    support::TempFolder prefix;
    support::TempFolder launcher;
};

TEST(Install, StartsFromItsPrefixAloneToTheFirstLevel) {
    const support::DesktopOfItsOwn desktop;
    const Installed installed;

    Process game(installed.Command());
    support::WindowDriver player(game);
    ASSERT_TRUE(player.LeadToTheFirstLevel()) << game.Output();
    player.AskToClose();

    EXPECT_EQ(game.Wait(), 0) << game.Output();
    EXPECT_THAT(game.Output(), Not(testing::ContainsRegex("\\[(error|exception)\\]")));
}

TEST(Install, HoldsTheDesktopProgramWithAMenuEntryAndAListingThatValidate) {
    const Installed installed;
    const auto files = installed.Files();

    using testing::Contains;
    for (const char* file :
         {"bin/emberline", "lib/emberline/libsimple_uuid.so", "share/emberline/project.yaml",
          "share/emberline/Sprite/Ember.svg", "share/emberline/Sprite/Ember.png",
          "share/icons/hicolor/48x48/apps/org.example.emberline.png"}) {
        EXPECT_THAT(files, Contains(file));
    }
    // No other program, nothing of the Java side, and no test or tool.
    EXPECT_EQ(
        std::ranges::count_if(files, [](const auto& file) { return file.starts_with("bin/"); }), 1);
    EXPECT_THAT(files, testing::Each(testing::Not(testing::ContainsRegex("\\.jar$|test|replay"))));

    const std::pair<std::string, fs::path> validators[] = {
        {"desktop-file-validate", "share/applications/org.example.emberline.desktop"},
        {"appstreamcli validate --no-net", "share/metainfo/org.example.emberline.metainfo.xml"},
    };
    for (const auto& [validator, file] : validators) {
        Process check({"sh", "-c", validator + " \"$0\"", installed / file});
        EXPECT_EQ(check.Wait(), 0) << validator << ":\n" << check.Output();
    }
}

/// The tags by which the menu entry and the listing name each language of the game but English,
/// which is their default.
std::vector<std::string> LanguageTagsBesideEnglish() {
    std::vector<std::string> tags;
    for (const auto& entry : fs::directory_iterator(support::SourceFolder() / "assets/Language")) {
        std::string name = entry.path().stem();
        if (name.size() != 5 || name[2] != '_' || name == "en_us") {
            continue;
        }
        // Chinese keeps its region, as in zh_CN and zh_TW; the others are the language alone.
        if (!name.starts_with("zh")) {
            name.resize(2);
        }
        std::transform(name.begin() + 2, name.end(), name.begin() + 2, ::toupper);
        tags.push_back(name);
    }
    return tags;
}

TEST(Install, TheMenuEntryAndTheListingSpeakEveryLanguageOfTheGame) {
    const Installed installed;
    const auto entry =
        base::ReadFile(installed / "share/applications/org.example.emberline.desktop").value();
    const auto listing =
        base::ReadFile(installed / "share/metainfo/org.example.emberline.metainfo.xml").value();

    const auto tags = LanguageTagsBesideEnglish();
    ASSERT_EQ(tags.size(), 9u);
    std::vector<std::string> missing;
    const auto expect = [&](const std::string& text, const std::string& line) {
        if (text.find(line) == std::string::npos) {
            missing.push_back(line);
        }
    };
    for (const auto& tag : tags) {
        for (const char* key : {"Name", "Comment"}) {
            expect(entry, fmt::format("\n{}[{}]=", key, tag));
        }
        for (const char* element : {"summary", "p", "caption"}) {
            expect(listing, fmt::format("<{} xml:lang=\"{}\">", element, tag));
        }
    }
    EXPECT_THAT(missing, testing::IsEmpty());
}

TEST(Install, NoDebianPackageIsMadeWithoutItsLibrariesAmongItsDependencies) {
    // As where dpkg-dev is missing: CPack itself would then make a package that names none of
    // the libraries, and installs without them.
    const support::TempFolder packages;
    Process cpack(InAMountOfItsOwn(R"(set -e
        if shlibdeps=$(command -v dpkg-shlibdeps); then mount --bind /dev/null "$shlibdeps"; fi
        cd "$1"
        LC_ALL=C.UTF-8 exec cpack -G DEB -B "$2")",
                                   {BuildFolder(), packages.Path()}));

    EXPECT_NE(cpack.Wait(), 0);
    EXPECT_THAT(cpack.Output(), testing::HasSubstr("install dpkg-dev"));
    EXPECT_FALSE(fs::exists(packages.Path() / "emberline_1.0.0_amd64.deb"));
}

}  // namespace

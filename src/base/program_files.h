#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace base {

/// Where the files that come with this program lie, found from the program's own place. In the
/// build tree they lie around "bin"; an install puts the program in "PREFIX/bin" and its data in
/// "PREFIX/share/emberline". Its own libraries the loader finds by the program's run path.
class ProgramFiles {
public:
    /// The files of the program that runs now.
    static ProgramFiles OfThisProgram();

    /// "PREFIX/share/emberline" of an installed program; nothing in the build tree.
    std::optional<std::filesystem::path> InstalledData() const;
    /// The folder that holds the program: "bin" in the build tree and once installed.
    std::filesystem::path ProgramFolder() const { return program.parent_path(); }

private:
    explicit ProgramFiles(std::filesystem::path program);

    std::filesystem::path Prefix() const { return ProgramFolder().parent_path(); }

    std::filesystem::path program;
};

}  // namespace base

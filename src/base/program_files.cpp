#include "base/program_files.h"

#include <utility>

namespace base {

ProgramFiles ProgramFiles::OfThisProgram() {
    return ProgramFiles(std::filesystem::read_symlink("/proc/self/exe"));
}

ProgramFiles::ProgramFiles(std::filesystem::path program) : program(std::move(program)) {}

std::optional<std::filesystem::path> ProgramFiles::InstalledData() const {
    auto data = Prefix() / "share" / "emberline";
    std::error_code ignored;
    if (!std::filesystem::is_directory(data, ignored)) {
        return std::nullopt;
    }
    return data;
}

}  // namespace base

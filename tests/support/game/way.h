#pragma once

#include <string>
#include <string_view>

#include "base/files.h"
#include "support/source_folder.h"

namespace support {

/// A walkthrough without its start, and without the wait for the next scene.
inline std::string WayToTheDoor(const std::string& scene) {
    const std::string script =
        *base::ReadFile(SourceFolder() / "tests/walkthroughs" / (scene + ".replay"));
    const size_t begin = script.find('\n');
    return script.substr(begin, script.rfind("until scene") - begin);
}

/// Script lines that last from a fall until the figure stands again.
inline constexpr std::string_view AwaitRebirth = R"(
    until Player.isDeath == true
    release right
    until GameManager.IsLoading == true
    until GameManager.IsLoading == false
    until Player.IsStand == true)";

}  // namespace support

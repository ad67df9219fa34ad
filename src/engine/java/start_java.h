#pragma once

#include <filesystem>
#include <vector>

namespace engine {

/// The Java half of the Android program, which the build puts beside it.
std::filesystem::path ProgramJar();

/// Gives the running application its JavaRuntime, and so makes it the Android program. Classes are
/// looked for in the jars in order, and are loaded afresh for each application. Throws JavaError.
void StartJava(const std::vector<std::filesystem::path>& jars = {ProgramJar()});

}  // namespace engine

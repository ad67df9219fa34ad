#pragma once

#include <string>
#include <vector>

#include "base/text.h"
#include "engine/android/java.h"
#include "engine/core/services.h"

namespace support {

/// The calls that the Java stand-ins received since the last time, as in "logout[True]".
inline std::vector<std::string> TakeJavaCalls() {
    const auto journal = engine::The<engine::JavaRuntime>().FindClass("emberline.host.Journal");
    return base::SplitLines(journal->CallForText("take").value());
}

}  // namespace support

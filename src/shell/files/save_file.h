#pragma once

#include <map>

#include "shell/files/chapter.h"
#include "shell/files/input_setting.h"

namespace shell {

/// One user's progress and settings: the content of "save.dat".
struct SaveFile {
    /// A new game, with every chapter at its first level.
    static SaveFile Default();

    int passedChapter = 0;
    /// 0 after the final performance or the credits.
    int lastPlayChapter = 0;
    std::map<int, Chapter> chapters;
    bool fullScreen = true;
    float BGMVolume = 1;
    float soundVolume = 1;
    InputSetting inputSetting;
    /// The in-level help has been shown.
    bool helped = false;
    /// The control tip has been confirmed.
    bool controlTip = false;

    bool operator==(const SaveFile&) const = default;
};

}  // namespace shell

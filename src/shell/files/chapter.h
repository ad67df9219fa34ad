#pragma once

#include <map>
#include <string>

namespace shell {

/// The player's progress in one chapter.
struct Chapter {
    /// The number of levels, by chapter number.
    static const std::map<int, int>& ChapterLevelCountMap();

    int chapter = 0;
    /// The level that is entered next, counted from 1.
    int currentLevel = 1;
    int passedLevel = 0;
    bool chapterPassed = false;

    /// The scene of `currentLevel`, such as "Level6-3".
    std::string SceneName() const;
    int LevelCount() const;
    /// Moves on to the next level, or from the last one back to the first.
    void PassLevel();

    bool operator==(const Chapter&) const = default;
};

}  // namespace shell

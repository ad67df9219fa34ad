/*
 * Holds the level counts of chapters 1 to 9 and moves a chapter's progress from level to level.
 */
#include "shell/files/chapter.h"

#include <fmt/format.h>

#include <algorithm>

namespace shell {

const std::map<int, int>& Chapter::ChapterLevelCountMap() {
    static const std::map<int, int> counts = {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2},
                                              {6, 3}, {7, 2}, {8, 2}, {9, 2}};
    return counts;
}

std::string Chapter::SceneName() const {
    return fmt::format("Level{}-{}", chapter, currentLevel);
}

// Throws std::out_of_range for a chapter that is not in the table, such as the default 0.
int Chapter::LevelCount() const {
    return ChapterLevelCountMap().at(chapter);
}

void Chapter::PassLevel() {
    // Replaying an earlier level must not lower the record.
    passedLevel = std::max(passedLevel, currentLevel);
    // Passing level 3 of chapter 6 leads back to level 1, with passedLevel at 3.
    if (currentLevel == LevelCount()) {
        chapterPassed = true;
        currentLevel = 1;
    } else {
        ++currentLevel;
    }
}

}  // namespace shell

/*
 * Builds a new game's save, with one entry for each chapter in the level-count table.
 */
#include "shell/files/save_file.h"

namespace shell {

SaveFile SaveFile::Default() {
    SaveFile save;
    for (const auto& [number, levelCount] : Chapter::ChapterLevelCountMap()) {
        save.chapters.emplace(number, Chapter{.chapter = number});
    }
    return save;
}

}  // namespace shell

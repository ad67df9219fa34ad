/*
 * Checks small record types and helpers without a running game: a chapter's progress, the
 * configuration file with the language it leads to, and the conversion between local time and Unix
 * seconds.
 */
#include <gtest/gtest.h>

#include "shell/files/chapter.h"
#include "shell/files/config_file.h"
#include "shell/files/device_relate_info.h"
#include "shell/files/game_manager_util.h"
#include "support/log_capture.h"

namespace shell {
namespace {

using namespace std::chrono_literals;

TEST(Chapter, WrapsAfterItsLastLevelAndKeepsTheBestResult) {
    // Chapter 6 has three levels. Two passes lead to the third, and one more goes back to level 1
    // with the chapter marked as passed; the best result stays 3 from then on.
    Chapter chapter{.chapter = 6};
    chapter.PassLevel();
    chapter.PassLevel();
    EXPECT_EQ(chapter.SceneName(), "Level6-3");
    EXPECT_FALSE(chapter.chapterPassed);
    chapter.PassLevel();
    EXPECT_EQ(chapter, (Chapter{6, 1, 3, true}));
    chapter.PassLevel();
    EXPECT_EQ(chapter, (Chapter{6, 2, 3, true}));
}

TEST(ConfigFile, MissingKeysAreFalseButAnUnusableFileGivesTheDefaults) {
    support::LogCapture log;
    EXPECT_EQ(ConfigFile::FromText(R"({"enableAntiAddiction": true, "other": 1})"),
              ConfigFile{.enableAntiAddiction = true});
    // Language 10 is one past pl_pl, which is 9, and spoils the whole file, not just its own key.
    for (const char* text : {"", "[]", "{", R"({"defaultLanguage": 10})"}) {
        EXPECT_EQ(ConfigFile::FromText(text), ConfigFile::Default()) << text;
    }
    EXPECT_EQ(log.Count("配置文件读取成功 en_us"), 1);
    EXPECT_EQ(log.Count("config.json is unusable"), 4);
}

TEST(ConfigFile, DecidesANewDevicesLanguage) {
    const auto languageWith = [](const ConfigFile& config) {
        // The second argument is the language to use when the configuration names none: fr_fr
        // stays with the defaults, but gives way to a configured 9.
        return DeviceRelateInfo::Default(config, LanguageEnum::fr_fr).language;
    };
    EXPECT_EQ(languageWith(ConfigFile::Default()), LanguageEnum::fr_fr);
    EXPECT_EQ(languageWith(ConfigFile::FromText(R"({"defaultLanguage": 9})")), LanguageEnum::pl_pl);
}

TEST(GameManagerUtil, CountsFromTheLocalEpoch) {
    using Util = GameFrame::GameManagerUtil;
    // The clock is 8 hours ahead, so second 0 is 08:00 local time. 90.7 s count as 90, and 0.7 s
    // before the epoch as 0 and not -1: fractions are cut off towards zero.
    const base::ManualClock clock({}, 8h);
    const base::LocalTime epoch = base::DateTime{1970, 1, 1, 8}.ToLocalTime();
    EXPECT_EQ(Util::DateTimeToUnixTime(epoch + 90700ms, clock), 90);
    EXPECT_EQ(Util::DateTimeToUnixTime(epoch - 700ms, clock), 0);
    EXPECT_EQ(Util::UnixTimeToDateTime(90, clock), epoch + 90s);
    EXPECT_THROW(Util::UnixTimeToDateTime(-1, clock), std::out_of_range);
}

}  // namespace
}  // namespace shell

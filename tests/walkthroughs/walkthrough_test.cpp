// Every script in this folder that is named after a scene plays that scene to its end.

#include <gmock/gmock.h>

#include "base/files.h"
#include "support/game/playtest.h"
#include "support/source_folder.h"

namespace {

std::filesystem::path ScriptOf(const std::string& scene) {
    return support::SourceFolder() / "tests/walkthroughs" / (scene + ".replay");
}

// Starts from the scenes, so a scene without a script is passed over. The set gives a sorted list
// without duplicates, whatever order the folder is read in.
std::vector<std::string> ScenesWithWalkthrough() {
    std::set<std::string> scenes;
    for (const auto& file :
         std::filesystem::directory_iterator(support::SourceFolder() / "assets/Scenes")) {
        if (exists(ScriptOf(file.path().stem()))) {
            scenes.insert(file.path().stem());
        }
    }
    return {scenes.begin(), scenes.end()};
}

/// A test's name may hold only letters, digits and underscores.
std::string TestName(const testing::TestParamInfo<std::string>& scene) {
    std::string name = scene.param == "片尾" ? "Ending" : scene.param;
    // The size is taken in bytes, as replace counts them, and not in characters.
    if (name.starts_with("异门")) {
        name.replace(0, std::string_view("异门").size(), "StrangeDoor");
    }
    // "Level4-1" becomes "Level4_1".
    std::ranges::replace(name, '-', '_');
    return name;
}

class Walkthrough : public testing::TestWithParam<std::string> {};

// A call would change the game directly instead of through the keys. The line break in the pattern
// limits the match to commands at the start of a line.
TEST_P(Walkthrough, PassesByInputAlone) {
    EXPECT_THAT(*base::ReadFile(ScriptOf(GetParam())), Not(testing::HasSubstr("\ncall ")));
    support::Playtest().GetDriver().RunFile(ScriptOf(GetParam()));
}

TEST_P(Walkthrough, PassesWithAPersonsTiming) {
    // The seeds are fixed, so a failure can be repeated with the seed in the trace. A seed that
    // throws does not keep the next from running.
    for (uint32_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(testing::Message() << "--jitter " << seed);
        support::Playtest game({.jitterSeed = seed});
        EXPECT_NO_THROW(game.GetDriver().RunFile(ScriptOf(GetParam())));
    }
}

TEST_P(Walkthrough, SceneBearsAMinuteOfRandomInput) {
    support::Playtest().Play("start " + GetParam() + "\nmash 60");
}

INSTANTIATE_TEST_SUITE_P(Scenes, Walkthrough, testing::ValuesIn(ScenesWithWalkthrough()), TestName);
// With no script at all the list of scenes is empty, which GoogleTest would otherwise report as a
// failure.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Walkthrough);

}  // namespace

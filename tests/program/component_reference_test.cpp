#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/scene/component.h"
#include "engine/scene/component_reference.h"
#include "engine/scene/type.h"
#include "support/source_folder.h"

namespace {

TEST(ComponentReference, TheDocsPageIsWhatTheComponentsDescribeNow) {
    std::ifstream file(support::SourceFolder() / "docs/components.md", std::ios::binary);
    std::ostringstream written;
    written << file.rdbuf();
    // Compared as a whole: a page of thousands of lines would bury the message in its diff.
    EXPECT_TRUE(written.str() == engine::WriteComponentReference())
        << "docs/components.md is out of date: run tools/component-reference";
}

std::string Folded(std::string_view name) {
    std::string folded(name);
    std::ranges::transform(folded, folded.begin(), [](unsigned char c) { return std::tolower(c); });
    return folded;
}

/// "Class: name / Name" for every two values of a component, its bases included, whose names
/// differ only in case.
std::vector<std::string> ValuesNamedTwice() {
    std::vector<std::string> found;
    for (const std::string& name : engine::ComponentClass::Names()) {
        std::map<std::string, std::string> seen;
        for (const engine::Type* type = &engine::ComponentClass::Find(name)->type(); type;
             type = type->Base()) {
            for (const auto& member : type->OwnMembers()) {
                if (member->IsOperation()) {
                    continue;
                }
                const auto [earlier, isNew] = seen.emplace(Folded(member->name), member->name);
                if (!isNew) {
                    found.push_back(name + ": " + earlier->second + " / " + member->name);
                }
            }
        }
    }
    return found;
}

// A second spelling is an alias of the one value, so that the reference names it as such. The
// two pairs left mean two things: the rig's wanted size and its main camera's size now, and the
// pool's flag and the setter that also silences its hum.
TEST(ComponentReference, TwoSpellingsOfOneValueAreOneMemberWithAnAlias) {
    EXPECT_THAT(ValuesNamedTwice(), testing::UnorderedElementsAre(
                                        "CamerasController: orthographicSize / OrthographicSize",
                                        "EmotionPool: mute / Mute"));
}

}  // namespace

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/scene/component_reference.h"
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

}  // namespace

/*
 * Feeds files that are no font, and a path with no file, to FontFace::Open and expects a null
 * result plus one logged error naming the file. The count of open descriptors, taken before the
 * first attempt and after the last, shows whether a failed open kept its file.
 */
#include "engine/render/text/font_face.h"

#include <gmock/gmock.h>

#include "support/engine/test_app.h"

// FreeType's headers are the engine's own business.
extern "C" int FT_Init_FreeType(FT_LibraryRec_** library);
extern "C" int FT_Done_FreeType(FT_LibraryRec_* library);

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Iterating the folder opens a descriptor of its own, which is counted too. Both counts include
// it, so they still compare equal.
std::size_t OpenFiles() {
    const std::filesystem::directory_iterator files("/proc/self/fd");
    return std::distance(begin(files), end(files));
}

TEST(FontFaceTest, WhatIsNoFontIsOneErrorThatNamesItAndLeavesNoFileOpen) {
    support::TestApp app;
    const support::TempFolder folder;
    FT_LibraryRec_* library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    const std::size_t openBefore = OpenFiles();
    for (const std::string& content :
         {std::string(), std::string("not a font"), std::string(4096, 0)}) {
        EXPECT_EQ(FontFace::Open(library, folder.Write("Broken.ttf", content), 0), nullptr);
        EXPECT_THAT(app.log.TakeErrors(), ElementsAre(HasSubstr("Broken.ttf")));
    }
    EXPECT_EQ(FontFace::Open(library, (folder.Path() / "Missing.ttf").string(), 0), nullptr);
    EXPECT_THAT(app.log.TakeErrors(), ElementsAre(HasSubstr("Missing.ttf")));
    EXPECT_EQ(OpenFiles(), openBefore);
    FT_Done_FreeType(library);
}

}  // namespace
}  // namespace engine

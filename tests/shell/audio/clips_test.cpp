// Checks on the baked clips themselves.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/vorbis_reader.h"
#include "engine/scene/resources.h"
#include "support/source_folder.h"

namespace shell {
namespace {

using namespace engine;

class ClipsTest : public testing::Test {
protected:
    // A missing clip fails the test here and then counts as 0, so two missing clips cannot pass
    // unnoticed as equally long.
    float LengthOf(const std::string& name) {
        const auto clip = resources.Load<AudioClip>("Audio/" + name);
        EXPECT_TRUE(clip) << name;
        return clip ? clip->Length() : 0;
    }

    // Reads the source folder's assets directly, with no app or scene running.
    Resources resources{{support::SourceFolder() / "assets"}};
};

TEST_F(ClipsTest, EveryChapterHasItsClipsAndItsTracksStayInStep) {
    for (int chapter = 1; chapter <= 9; ++chapter) {
        // A walking tune and its chapter's music must be equally long, or they would drift apart
        // with every round of the loop.
        EXPECT_EQ(LengthOf(fmt::format("Musics/walking_0{}", chapter)),
                  LengthOf(fmt::format("Musics/bgm_0{}", chapter)));
        EXPECT_GT(LengthOf(fmt::format("Sounds/Loading0{}", chapter)), 0);
        EXPECT_GT(LengthOf(fmt::format("Sounds/LevelTrigger_0{}", chapter)), 0);
    }
    EXPECT_EQ(LengthOf("Musics/walking_07_up"), LengthOf("Musics/bgm_07"));
}

TEST_F(ClipsTest, EveryClipOpensAudiblyAndBelowFullScale) {
    for (const char* folder : {"Audio/Sounds", "Audio/Musics", "Audio/Performance"}) {
        const auto clips = resources.LoadAll<AudioClip>(folder);
        ASSERT_FALSE(clips.empty()) << folder;
        for (const auto& clip : clips) {
            // Holds 32768 samples and starts out as zeros, so what a shorter clip leaves unfilled
            // cannot raise the peak.
            std::vector<std::int16_t> opening(1 << 15);
            VorbisReader(clip->File()).Read(opening);
            // Only the highest positive sample counts. 32767 is the largest a 16-bit sample can
            // hold, so a peak there means full scale.
            const int peak = *std::max_element(opening.data(), opening.data() + opening.size());
            EXPECT_GT(peak, 300) << clip->Name();
            EXPECT_LT(peak, 32767) << clip->Name();
        }
    }
}

}  // namespace
}  // namespace shell

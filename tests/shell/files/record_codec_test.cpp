/*
 * Checks the codec that turns saves, device settings and play times into bytes and back. Stored
 * samples pin the format in both directions, and hand-made or damaged bytes show that the reader
 * refuses with a FormatError what it cannot use. The damage test at the end ties the two halves
 * together: whatever is decoded must pass its Use check and come out the same after encoding and
 * decoding again.
 */
#include "shell/files/record_codec.h"

#include <gmock/gmock.h>

#include <cmath>
#include <random>

#include "base/files.h"
#include "base/text.h"
#include "shell/files/nrbf/reader.h"
#include "support/source_folder.h"

namespace shell {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A missing sample throws in value() instead of passing for an empty record.
std::string Sample(const char* name) {
    return base::ReadFile(support::SourceFolder() / "tests/shell/files/samples" / name).value();
}

SaveFile SaveAtChapterFour() {
    SaveFile save = SaveFile::Default();
    // Two passes each finish chapters 1 to 3, and a single one leaves chapter 4 at its second
    // level. The save's own progress numbers are set by hand below to match.
    for (const int chapter : {1, 1, 2, 2, 3, 3, 4}) {
        save.chapters.at(chapter).PassLevel();
    }
    save.passedChapter = 3;
    save.lastPlayChapter = 4;
    save.BGMVolume = 0.25f;
    save.soundVolume = 0.5f;
    save.helped = true;
    save.controlTip = true;
    return save;
}

TEST(RecordCodec, ReadsAndWritesASaveExactlyAsAnIndependentWriter) {
    EXPECT_EQ(DecodeRecord<SaveFile>(Sample("save-chapter-4.dat")), SaveAtChapterFour());
    EXPECT_EQ(EncodeRecord(SaveAtChapterFour()), Sample("save-chapter-4.dat"));
}

TEST(RecordCodec, ReadsAndWritesPlayTimeExactlyAsAnIndependentWriter) {
    // The users differ in their numbers, such as 3600 against 7200, and one is negative, so a
    // mixed-up pair or a lost sign would show.
    const AntiAddictionRecords records{{
        {"pelorin__1", {"pelorin__1", 2, 1, -7, 1700000000, 1700000001, 3600, 0, 0}},
        {"pelorin__2", {"pelorin__2", 2, 2, 0, 1700000000, 1700000001, 7200, 0, 0}},
    }};
    EXPECT_EQ(DecodeRecord<AntiAddictionRecords>(Sample("play-time-two-users.dat")), records);
    EXPECT_EQ(EncodeRecord(records), Sample("play-time-two-users.dat"));
}

TEST(RecordCodec, ANullVersionReadsAsEmptyAndIsWrittenSo) {
    const std::string sample = Sample("device-polish.dat");
    const DeviceRelateInfo info{true, "3", "", LanguageEnum::pl_pl};
    // Null and empty text decode to the same value, so encoding cannot give back the sample's null
    // and its bytes differ from the sample.
    EXPECT_EQ(DecodeRecord<DeviceRelateInfo>(sample), info);
    // The empty text takes the id 4, which moves the language's id from -4 to -5.
    EXPECT_EQ(EncodeRecord(info),
              base::ReplaceAll(sample, "\x0a\x05\xfc", "\x06\x04\0\0\0\0\x05\xfb"s));
}

TEST(RecordCodec, AnEmptyMapHasNoPairs) {
    const std::string bytes = EncodeRecord(AntiAddictionRecords());
    // The member for the pairs is left out altogether, not written as an empty list, and the
    // reader must accept its absence.
    EXPECT_THAT(bytes, Not(HasSubstr("KeyValuePairs")));
    EXPECT_EQ(DecodeRecord<AntiAddictionRecords>(bytes), AntiAddictionRecords());
}

TEST(RecordCodec, RefusesForeignRecords) {
    const std::string save = Sample("save-chapter-4.dat");
    EXPECT_THROW(DecodeRecord<DeviceRelateInfo>(save), nrbf::FormatError);
    // The new name is as long as the old one, nine letters, so the length in front of it still
    // fits and it is the name itself that gets refused. The renamed member below works the same
    // way.
    EXPECT_THROW(DecodeRecord<SaveFile>(base::ReplaceAll(save, "Emberline", "Elsewhere")),
                 nrbf::FormatError);
    // Falling back on 0 here would wipe the player's progress without a word.
    EXPECT_THROW(DecodeRecord<SaveFile>(base::ReplaceAll(save, "passedChapter", "passedChapteX")),
                 nrbf::FormatError);
}

TEST(RecordCodec, RefusesASaveWhoseVolumeIsNoNumber) {
    // The sample's volumes, 0.25 and 0.5, as little-endian floats.
    const std::string sample = Sample("save-chapter-4.dat");
    // Each replacement is four bytes for four, so the record's structure stays whole and the
    // refusal must come from the check on the value.
    const std::pair<std::string, std::string> cases[] = {
        {"\0\0\x80\x3e"s, "\0\0\x80\x7f"s},  // music at infinity
        {"\0\0\x80\x3e"s, "\0\0\x80\xff"s},  // music at minus infinity
        {"\0\0\0\x3f"s, "\0\0\x80\x7f"s},    // sounds at infinity
        {"\0\0\0\x3f"s, "\0\0\xc0\x7f"s},    // sounds not a number
    };
    for (const auto& [volume, damaged] : cases) {
        EXPECT_THAT([&] { DecodeRecord<SaveFile>(base::ReplaceAll(sample, volume, damaged)); },
                    ThrowsMessage<nrbf::FormatError>(HasSubstr("out of range")));
    }
}

TEST(RecordCodec, NeverWritesWhatItCouldNotRead) {
    SaveFile save = SaveFile::Default();
    // Chapter 2 has no third level. Like the overlong version below, this could be turned into
    // bytes, but the reader would refuse them, so the writer has to apply the same limits.
    save.chapters.at(2).currentLevel = 3;
    EXPECT_THROW(EncodeRecord(save), nrbf::FormatError);
    EXPECT_THROW(EncodeRecord(DeviceRelateInfo{.eulaVersion = std::string(100'000, 'v')}),
                 nrbf::FormatError);
}

TEST(RecordCodec, BoundsLengthsCountsAndDepth) {
    // A valid start of a stream, so that the reader gets past it to the bytes of each case.
    const std::string header = Sample("device-polish.dat").substr(0, 17);
    // One array record with the given id. The length is passed as its four little-endian bytes, so
    // "\x01\0\0\0" announces one element; the elements themselves have to follow.
    const auto arrayOfObjects = [](char id, const std::string& length) {
        return "\x07"s + id + "\0\0\0\0\x01\0\0\0"s + length + "\x02";
    };
    std::string nested;
    std::string manyNulls;
    // The ids run from 1 to 99. In the first text each array is the sole element of the one
    // before, 99 deep. In the second, 99 arrays of 4096 nulls stand side by side: 405,504 values
    // from under 2000 bytes, which a limit on the stream's size alone would let through.
    for (char id = 1; id < 100; ++id) {
        nested += arrayOfObjects(id, "\x01\0\0\0"s);
        manyNulls += arrayOfObjects(id, "\0\x10\0\0"s) + "\x0e\0\x10\0\0"s;
    }
    // Each case names the message it expects, so that being refused for some other reason does not
    // count. The last one exceeds MaxStreamSize by just the 17 bytes of the header.
    const std::pair<std::string, const char*> cases[] = {
        {"\x06\x01\0\0\0\xff\xff\xff\xff\x07"s, "text is too long"},
        {"\x06\x01\0\0\0"s + std::string(20, '\x80'), "text is too long"},
        {"\x04\x01\0\0\0\x01X\xff\xff\xff\x7f"s, "count is out of range"},
        {arrayOfObjects(1, "\xff\xff\xff\xff"), "count is out of range"},
        {arrayOfObjects(1, "\x01\0\0\0"s) + "\x0d\x05", "overflows"},
        {nested, "nested too deeply"},
        {manyNulls, "too many values"},
        {std::string(nrbf::MaxStreamSize, '\0'), "too large"},
    };
    for (const auto& entry : cases) {
        EXPECT_THAT([&] { nrbf::Read(header + entry.first); },
                    ThrowsMessage<nrbf::FormatError>(HasSubstr(entry.second)));
    }
}

// The overloads state what a decoded record must hold for the game to work with it. Here no
// chapter may stand past its last level, since the level goes into the scene's name.
void Use(const SaveFile& save) {
    for (int number = 1; number <= 9; ++number) {
        EXPECT_LE(save.chapters.at(number).currentLevel, save.chapters.at(number).LevelCount());
    }
    EXPECT_TRUE(std::isfinite(save.BGMVolume) && std::isfinite(save.soundVolume));
}

void Use(const DeviceRelateInfo& info) {
    EXPECT_THAT(static_cast<int>(info.language), testing::AllOf(testing::Ge(0), testing::Le(9)));
}

// Sets no bounds on play times; the overload is there so that the template below can call Use for
// this record too.
void Use(const AntiAddictionRecords&) {}

// Cuts the sample at every length short of the whole, which must always be refused, and then
// overwrites bytes at random. A damaged record may be refused or decoded; an exception of another
// type escapes and fails the test.
template <typename Record>
void ExpectDamageToBeSurvived(const std::string& sample) {
    for (std::size_t size = 0; size < sample.size(); ++size) {
        // A buffer of the exact size, so that ASan sees a read past its end.
        const std::vector<char> prefix(sample.begin(), sample.begin() + size);
        EXPECT_THROW(DecodeRecord<Record>({prefix.data(), size}), nrbf::FormatError) << size;
    }

    // The fixed seed repeats the same damage on every run, so the round number in a failure is
    // enough to find it again.
    std::mt19937 random(7);
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        std::vector<char> bytes(sample.begin(), sample.end());
        // One to three bytes are hit, as round % 3 is 0 to 2. Odd rounds write values below 16,
        // even rounds any byte.
        for (int hit = 0; hit <= round % 3; ++hit) {
            // Small numbers are the format's codes and ids, and so reach the most branches.
            bytes[random() % bytes.size()] = static_cast<char>(random() % (round % 2 ? 16 : 256));
        }
        try {
            const auto record = DecodeRecord<Record>({bytes.data(), bytes.size()});
            Use(record);
            EXPECT_EQ(DecodeRecord<Record>(EncodeRecord(record)), record) << round;
        } catch (const nrbf::FormatError&) {
            ++refused;
        }
    }
    // Both outcomes must occur. If all 3000 were refused, the checks on decoded records would
    // never have run to the end.
    EXPECT_THAT(refused, testing::AllOf(testing::Gt(0), testing::Lt(3000)));
}

TEST(RecordCodec, DamageGivesACleanErrorOrAUsableRecord) {
    ExpectDamageToBeSurvived<SaveFile>(Sample("save-chapter-4.dat"));
    ExpectDamageToBeSurvived<DeviceRelateInfo>(Sample("device-polish.dat"));
    ExpectDamageToBeSurvived<AntiAddictionRecords>(Sample("play-time-two-users.dat"));
}

}  // namespace
}  // namespace shell
